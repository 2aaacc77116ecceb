/*
 * Dresses a character with parts that are loaded on request, as the user picks them on screen. A
 * pick goes from OnSwapItem into a loading sequence, whose callback hands the asset to Equip; that
 * records it in m_Equiped, hides the body parts under it, restores chosen colours and updates the
 * screen. A body has to be built first, because garments borrow the bones of its reference mesh.
 * Colours are remembered by shared material, apart from what is worn, so they outlast a change of
 * clothes or body.
 */
#include "game/outfits/samplekit/customization_demo.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/samplekit/ui_customization_demo.h"

namespace Ostrel::Lumaform::Customization {
namespace {

constexpr const char* kBody = "body";
constexpr const char* kHead = "head";
constexpr const char* kTop = "top";
constexpr const char* kBottom = "bottom";
constexpr const char* kShoes = "shoes";
constexpr const char* kOutfit = "outfit";
constexpr float kShoeLift = 0.02f;  ///< metres

std::string LowerCased(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char outside
    // ASCII can have.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

void WarnOfMissing(const std::string& path) {
    LogWarning("nothing to wear was loaded from \"{}\"", path);
}

}  // namespace

std::string CustomizationDemo::GetAssetPath(std::string_view bodyType, std::string_view asset) {
    return LowerCased(fmt::format("{}/{}", bodyType, asset));
}

std::string CustomizationDemo::GetAssetPath(std::string_view bodyType, std::string_view category,
                                            std::string_view asset) {
    // Built in two steps: "F" and "Top" give "f/top", and with "Shirt" that becomes "f/top/shirt".
    return GetAssetPath(GetAssetPath(bodyType, category), asset);
}

void CustomizationDemo::OnCreate() {
    m_AssetLoader = GetObject().GetInChildren<IAssetLoader>();
    m_UI->OnClickCategory.Listen(this, &CustomizationDemo::OnSelectCategory);
    m_UI->OnChangeItem.Listen(this, &CustomizationDemo::OnSwapItem);
    m_UI->OnChangeColor.Listen(this, &CustomizationDemo::OnChangeColor);
}

void CustomizationDemo::OnStart() {
    m_UI->SetCategories(m_Categories);
    for (const std::string& category : m_Categories) ShowValue(category, "");
    StartBodyBuild("f");
}

// Loading

void CustomizationDemo::StartBodyBuild(std::string bodyType) {
    // The two ids start out equal but part later: m_LoadingCoroutine follows the latest load of
    // any kind, while bodyBuild lets OnSwapItem tell that a body is still on its way.
    bodyBuild = m_LoadingCoroutine = StartSequence(Co_LoadAndInitBody(std::move(bodyType)));
}

// The old character, and its choices, stay until the new body has come: a build that fails or is overtaken by another
// leaves everything as it was.
Sequence CustomizationDemo::Co_LoadAndInitBody(std::string bodyType) {
    // Shared with the list callbacks, which run in sequences of their own and may still deliver
    // after this one has been stopped.
    const auto choices = std::make_shared<Choices>();
    co_await LoadChoices(bodyType, choices);

    const std::string path = GetAssetPath(bodyType, kBody);
    Ref<Object> prefab;
    // Writes to a local of this sequence, which stays alive because the sequence waits for the
    // request.
    const Callback<Ref<Object>> keep(this, [&prefab](const Ref<Object>& loaded) { prefab = loaded; });
    Sequence request = m_AssetLoader->LoadAsset(path, keep);
    co_await std::move(request);

    if (prefab) {
        RemoveCharacter();
        m_CustomizationOptions = *choices;
        InitBody(path, *prefab);
        const Keys heads = m_CustomizationOptions[kHead];
        const std::string category = kHead;
        // The first entry is a real head: LoadChoices puts no empty choice in front of this
        // category.
        if (!heads.empty()) co_await Co_LoadAndEquip(category, heads[0]);
    } else {
        WarnOfMissing(path);
    }
    // Meanwhile the chooser may have been opened without choices, or stepped in vain.
    if (m_UI->IsCustomizationOpen()) FillPanel(m_UI->CurrentCategory());
}

Sequence CustomizationDemo::LoadChoices(std::string bodyType, std::shared_ptr<Choices> choices) {
    std::vector<SequenceId> requests;
    for (const std::string& category : m_Categories) {
        const Callback<Keys> store(this, [choices, category](Keys keys) {
            // A list of two tops becomes three choices, the empty one first. Body and head get
            // none, as a character cannot go without them.
            if (category != kBody && category != kHead) keys.insert(keys.begin(), "");  // wearing nothing
            (*choices)[category] = std::move(keys);
        });
        // Bodies are listed for both groups together, so that the user can change from one to the
        // other; the rest come from the group's own folder, such as "f/top".
        const std::string path = category == kBody ? category : GetAssetPath(bodyType, category);
        requests.push_back(StartSequence(m_AssetLoader->LoadAssetList(path, store)));
    }
    // All the requests are already running, so waiting for them in turn takes about as long as the
    // slowest.
    for (const SequenceId request : requests) {
        while (IsSequenceRunning(request)) co_await NextFrame();
    }
}

Sequence CustomizationDemo::Co_LoadAndEquip(std::string cat, std::string path) {
    // Has to be made before the next line moves the path away, and keeps its own copy for Equip.
    const Callback<ItemAssetPtr> wear(this, [this, cat, path](const ItemAssetPtr& item) { Equip(cat, path, item); });
    return m_AssetLoader->LoadAsset(std::move(path), wear);
}

// Dressing

void CustomizationDemo::RemoveCharacter() {
    if (m_Character) {
        m_Character->GetObject().SetActive(false);  // or the next body could take its bones for reference
        m_Character->GetObject().Destroy();
    }
    // The garment meshes were added below the character and go with it; only the screen and the
    // records are left to clear.
    for (const auto& [category, item] : m_Equiped) ShowValue(category, "");
    m_Equiped.clear();
    m_BodyParts.clear();
}

void CustomizationDemo::InitBody(const std::string& path, const Object& prefab) {
    Object& character = prefab.Copy(GetObject());
    m_Character = character.Get<Animator>();
    const auto meshes = GetObject().GetAllInChildren<SkinnedMeshRenderer>();
    // Every garment takes its bones from this mesh. It is the middle one of the list: index 2 of
    // five.
    m_ReferenceMesh = At(meshes, meshes.size() / 2);
    character.ForEachInChildren<BodyPartTag>(Among::All, [&](BodyPartTag& tag) { m_BodyParts[tag.type] = tag; });

    // The body is recorded like a garment but without an asset, so UpdateBodyRenderers never
    // counts it as covering anything.
    EquipedItem& body = m_Equiped[kBody] = {path, {character}};
    InitRenderersForItem(body);
    ShowWorn(kBody, body);
}

void CustomizationDemo::Equip(const std::string& cat, const std::string& path, const ItemAssetPtr& item) {
    // Checked before anything is taken off, so a failed load leaves the old garment on.
    if (!item) {
        WarnOfMissing(path);
        return;
    }
    const Object& character = m_Character->GetObject();
    // A whole outfit excludes top and bottom, and either of those excludes the outfit. None of
    // these calls updates the body, since that is done once below.
    if (cat == kOutfit) {
        Unequip(kTop, false);
        Unequip(kBottom, false);
    } else if (cat == kTop || cat == kBottom) {
        Unequip(kOutfit, false);
    }
    Unequip(cat, false);

    EquipedItem& worn = m_Equiped[cat] = {.path = path, .assetReference = item};
    for (const Ref<SkinnedMeshRenderer>& mesh : item->meshes) worn.instantiatedObjects.emplace_back(AddMesh(*mesh));
    for (const auto& [prefab, targetBone] : item->objects)
        worn.instantiatedObjects.emplace_back(prefab->Copy(*m_Character->Bone(targetBone)));

    // Only now is the new item in m_Equiped, so the parts that it covers are hidden in the same
    // step that shows those of the old one.
    UpdateBodyRenderers();
    InitRenderersForItem(worn);
    ShowWorn(cat, worn);
    character.ForEach<EquipListener>(
        [&](EquipListener& listener) { listener.OnChangeEquip(cat, worn.instantiatedObjects); });
}

// The mesh's joint indices count into the borrowed bone list, so a garment must have been skinned
// to bones in the same order as the reference mesh's.
Object& CustomizationDemo::AddMesh(const SkinnedMeshRenderer& original) {
    Object& object = m_Character->GetObject().NewChild(original.GetObject().Name());
    auto& renderer = object.Add<SkinnedMeshRenderer>(original.mesh, original.SharedMaterials());
    renderer.rootBone = m_ReferenceMesh->rootBone;
    renderer.bones = m_ReferenceMesh->bones;
    renderer.localBounds = m_ReferenceMesh->localBounds;
    return object;
}

void CustomizationDemo::Unequip(const std::string& category, bool updateRenderers) {
    // Taken out of the map before the body is updated, so that it no longer counts as covering
    // anything; the extracted node keeps the object list alive for the loop.
    const auto worn = m_Equiped.extract(category);
    if (!worn) return;
    for (const Ref<Object>& object : worn.mapped().instantiatedObjects) {
        if (object) object->Destroy();
    }
    if (updateRenderers) UpdateBodyRenderers();
    ShowValue(category, "");
    if (m_UI->IsCustomizationOpen()) m_UI->SetCustomizationMaterials({});
}

void CustomizationDemo::UpdateBodyRenderers() {
    for (const auto& part : m_BodyParts) {
        // One worn item is enough to hide a part. If two cover it, taking one off leaves it
        // hidden.
        const bool covered = std::ranges::any_of(m_Equiped, [&](const auto& worn) {
            const ItemAssetPtr& item = worn.second.assetReference;
            return item && std::ranges::count(item->bodyParts, part.first) > 0;
        });
        part.second->GetObject().SetActive(!covered);
    }
    Object& character = m_Character->GetObject();
    const Vec3 place = character.LocalPosition();
    // The height is set, not added to, so repeated updates cannot raise the character step by
    // step.
    character.SetLocalPosition({place.x, m_Equiped.contains(kShoes) ? kShoeLift : 0, place.z});
}

// Colours

void CustomizationDemo::InitRenderersForItem(EquipedItem& item) {
    item.renderers.clear();
    for (const Ref<Object>& object : item.instantiatedObjects) {
        object->ForEachInChildren<Renderer>(Among::Active, [&](Renderer& renderer) {
            item.renderers.emplace_back(renderer);
            SyncNewItemMaterials(renderer);
        });
    }
}

void CustomizationDemo::SyncNewItemMaterials(Renderer& renderer) const {
    for (int slot = 0; slot < std::ssize(renderer.SharedMaterials()); ++slot) {
        // Finds colours chosen earlier for the same material, so a garment that was taken off and
        // put on again looks as it did.
        const auto chosen = m_MaterialProperties.find(renderer.SharedMaterial(slot));
        if (chosen != m_MaterialProperties.end()) renderer.SetPropertyBlock(chosen->second, slot);
    }
}

void CustomizationDemo::SyncMaterialChange(const std::shared_ptr<Material>& sharedMaterial,
                                           const Properties& newProperties) {
    for (const auto& [category, item] : m_Equiped) {
        for (const Ref<Renderer>& renderer : item.renderers) {
            for (int slot = 0; slot < std::ssize(renderer->SharedMaterials()); ++slot) {
                // Renderers that share a material change together, whichever category they belong
                // to.
                if (renderer->SharedMaterial(slot) == sharedMaterial) renderer->SetPropertyBlock(newProperties, slot);
            }
        }
    }
}

void CustomizationDemo::OnChangeColor(const Ref<Renderer>& renderer, int materialIndex, const std::string& property,
                                      Color color) {
    if (!renderer) return;  // it went with a body that has just been replaced
    // Starting from the present block keeps the other properties that were changed on this slot
    // before.
    Properties block = renderer->PropertyBlock(materialIndex);
    block.SetColor(property, color);
    renderer->SetPropertyBlock(block, materialIndex);
    const std::shared_ptr<Material> material = renderer->SharedMaterial(materialIndex);
    m_MaterialProperties[material] = block;
    SyncMaterialChange(material, block);
}

// The screen

void CustomizationDemo::OnSelectCategory(const std::string& cat) {
    const bool closes = m_UI->CurrentCategory() == cat;
    if (!closes) FillPanel(cat);
    m_UI->ShowCustomization(!closes);
}

void CustomizationDemo::OnSwapItem(const std::string& cat, const std::string& asset) {
    // Equip needs a finished character, and a garment put on during a build would vanish with the
    // old body. A new body may be picked at any time and replaces the build under way.
    if (cat != kBody && (!m_Character || IsSequenceRunning(bodyBuild))) return;
    if (asset.empty()) {
        Unequip(cat, true);
        return;
    }
    // Otherwise a slow earlier load could arrive last and replace the newer choice.
    StopSequence(m_LoadingCoroutine);
    if (cat == kBody) {
        // The key begins with its group, so "m/body" builds "m"; any other first letter gives "f".
        StartBodyBuild(asset.starts_with('m') ? "m" : "f");
    } else {
        m_LoadingCoroutine = StartSequence(Co_LoadAndEquip(cat, asset));
    }
}

void CustomizationDemo::ShowValue(const std::string& cat, const std::string& path) {
    const auto listed = std::ranges::find(m_Categories, cat);
    // The screen knows categories by their position in m_Categories; one that is not listed there
    // is skipped.
    if (listed != m_Categories.end()) m_UI->SetCategoryValue(static_cast<int>(listed - m_Categories.begin()), path);
}

void CustomizationDemo::ShowWorn(const std::string& cat, const EquipedItem& item) {
    ShowValue(cat, item.path);
    // A load may finish after the user has moved on, and must not replace the materials shown for
    // another category.
    if (m_UI->IsCustomizationOpen() && m_UI->CurrentCategory() == cat) m_UI->SetCustomizationMaterials(item.renderers);
}

void CustomizationDemo::FillPanel(const std::string& cat) {
    const auto found = m_Equiped.find(cat);
    // With nothing worn, an empty item stands in: its empty path matches the empty choice, and its
    // empty renderer list clears the materials.
    const EquipedItem worn = found == m_Equiped.end() ? EquipedItem() : found->second;
    m_UI->SetCustomizationOptions(cat, m_CustomizationOptions[cat], worn.path);
    m_UI->SetCustomizationMaterials(worn.renderers);
}

}  // namespace Ostrel::Lumaform::Customization
