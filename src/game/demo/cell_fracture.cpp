/*
 * Replaces an object with a copy of its broken pieces, which are cut loose and destroyed after
 * random delays.
 */
#include "game/demo/cell_fracture.h"

namespace game::Pellow {

void CellFracture::OnBreakdown() {
    Object& whole = GetObject();
    Object& cells = cells_prefab->Copy(whole.WorldPose());
    cells.SetLocalScale(whole.LocalScale());
    // Done before the pieces are detached, while the walk from `cells` still reaches them. The
    // defaults give 50 to 70 seconds.
    cells.ForEachInTree(Among::All,
                        [this](Object& cell) { cell.Destroy(Dice().Range(lifeTime - delta, lifeTime + delta)); });
    while (!cells.Children().empty()) cells.Child(0).SetParent({});
    whole.Destroy();
}

}  // namespace game::Pellow
