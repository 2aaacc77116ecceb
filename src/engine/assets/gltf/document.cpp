/*
 * Opens a binary glTF file and hands out its contents as plain vectors, matrices, indices and
 * image bytes. The constructor checks the container, lets tinygltf parse it and refuses required
 * extensions that it does not support. Afterwards ReadVectors, ReadMatrices and ReadIndices look
 * up an accessor, check its type and have Gather copy the elements into one packed array, which
 * they then convert. Byte ranges go through ViewBytes and Slice, so one that does not fit becomes
 * a Malformed.
 */
#include "engine/assets/gltf/document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::gltf {
namespace {

constexpr const char* kOverrun = "an accessor reaches beyond its buffer view";
/// An accessor without a buffer view could otherwise ask for any amount of memory.
constexpr std::size_t kMaxElements = std::size_t{1} << 22U;

/// Stands in for the parser's own image decoder, which is handed ranges that nobody has checked.
bool KeepEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/, int /*width*/,
                 int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
    // An image in a buffer view is read later by ImageBytes, which checks the range. Other images
    // are kept here, still encoded, for the same method.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// The file without whatever trails it, once its header and its chunks have proved whole.
Bytes WholeContainer(Bytes bytes) {
    constexpr const char* kTruncated = "the model is truncated";
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    Demand(StartsWith(bytes, "glTF"), "not a binary glTF file");
    const Bytes header = Slice(bytes, 0, kFileHeader, kTruncated);
    Demand(LittleEndian(header.subspan(4, 4)) == 2, "not version 2 of glTF");
    // The last header field is the total length. Cutting there drops trailing bytes, and a length
    // beyond the input is refused.
    const Bytes file = Slice(bytes, 0, LittleEndian(header.last(4)), kTruncated);
    for (std::size_t offset = kFileHeader; offset < file.size();) {
        const std::uint32_t length = LittleEndian(Slice(file, offset, kChunkHeader, kTruncated).first(4));
        // Steps over header and body: chunks of 100 and 40 bytes start at 12 and 120, and the walk
        // ends at 168. Slice refuses a chunk that reaches past the end.
        offset += kChunkHeader + Slice(file, offset + kChunkHeader, length, kTruncated).size();
    }
    return file;
}

bool IsSupported(const std::string& extension) {
    return extension == "KHR_materials_unlit" || extension == "KHR_mesh_quantization";
}

std::size_t ComponentSize(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        default: throw Malformed("an accessor has an unknown component type");
    }
}

int Width(const tinygltf::Accessor& accessor) {
    return tinygltf::GetNumComponentsInType(accessor.type);
}

// The parser's count is -1 for an unknown type, which would become a huge size here, so callers
// check the type before they gather.
std::size_t ElementSize(const tinygltf::Accessor& accessor) {
    return ComponentSize(accessor.componentType) * Width(accessor);
}

template <class Component>
std::vector<float> ToFloats(Bytes bytes, bool normalized) {
    const float scale = normalized ? static_cast<float>(std::numeric_limits<Component>::max()) : 1;
    std::vector<float> numbers(bytes.size() / sizeof(Component));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Component component{};
        // Copied, not cast, since the bytes need not be aligned for the component.
        std::memcpy(&component, &bytes[i * sizeof(Component)], sizeof(Component));
        const auto number = static_cast<float>(component);
        Demand(std::isfinite(number), "an accessor holds a number that is not finite");
        // Signed types reach one step further down than up: for a signed byte -128 / 127 is about
        // -1.008, which is clamped to -1.
        numbers[i] = normalized ? std::max(number / scale, -1.0f) : number;
    }
    return numbers;
}

}  // namespace

// Gives a shared null value for a missing key, or when `object` is no object, so callers can test
// the type directly. Otherwise the result refers into `object` and lasts no longer than it.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key) {
    static const tinygltf::Value kNull;
    return object.Has(key) ? object.Get(key) : kNull;
}

Document::Document(Bytes glb) {
    const Bytes bytes = WholeContainer(glb);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    parser.SetFsCallbacks({});  // a model may not reach for other files
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    std::string error;
    std::string warning;
    bool parsed = false;
    try {
        parsed = parser.LoadBinaryFromMemory(&file_, &error, &warning, bytes.data(), bytes.size());
    } catch (const std::exception& thrown) {
        // Parser exceptions join its ordinary errors, so both leave as Malformed, which the loader
        // can tie to a file.
        error = thrown.what();
    }
    if (!parsed) throw Malformed("bad glTF: " + error.substr(0, error.find('\n')));
    for (const std::string& extension : file_.extensionsRequired) {
        if (!IsSupported(extension)) throw Malformed("the model needs the extension " + extension);
    }
}

std::vector<Vec4> Document::ReadVectors(int accessor, int minWidth, int maxWidth) const {
    const tinygltf::Accessor& source = Lookup(file_.accessors, accessor, "accessor");
    const int width = Width(source);
    Demand(width >= minWidth && width <= maxWidth, "an accessor has the wrong type for its use");
    const std::vector<float> numbers = ReadFloats(source);
    // Components that the file lacks stay 1, so a three-part position gets w = 1. The count is
    // already bounded, because ReadFloats went through Gather.
    std::vector<Vec4> vectors(source.count, Vec4(1));
    auto number = numbers.begin();
    for (Vec4& vector : vectors) {
        for (int component = 0; component < width; ++component) vector[component] = *number++;
    }
    return vectors;
}

std::vector<Mat4> Document::ReadMatrices(int accessor) const {
    const tinygltf::Accessor& source = Lookup(file_.accessors, accessor, "accessor");
    Demand(source.type == TINYGLTF_TYPE_MAT4, "an accessor holds no matrices where it should");
    const std::vector<float> numbers = ReadFloats(source);
    std::vector<Mat4> matrices(source.count);
    auto number = numbers.begin();
    for (Mat4& matrix : matrices) {
        // Stored column by column: cell 13 goes to column 3, row 1.
        for (int cell = 0; cell < 16; ++cell) matrix[cell / 4][cell % 4] = *number++;
    }
    return matrices;
}

std::vector<std::uint32_t> Document::ReadIndices(int accessor) const {
    const tinygltf::Accessor& source = Lookup(file_.accessors, accessor, "accessor");
    Demand(source.type == TINYGLTF_TYPE_SCALAR && source.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT,
           "indices are not whole numbers");
    const std::vector<std::uint8_t> bytes = Gather(source);
    const std::size_t size = ElementSize(source);
    std::vector<std::uint32_t> indices(source.count);
    // One, two or four bytes widen to 32 bits: the bytes 1, 2 become 513.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = LittleEndian(Bytes(bytes).subspan(i * size, size));
    return indices;
}

Bytes Document::ImageBytes(int image) const {
    const tinygltf::Image& source = Lookup(file_.images, image, "image");
    // The span points into the parsed file, so it must not outlive this Document.
    if (source.bufferView >= 0) return ViewBytes(source.bufferView, 0);
    Demand(!source.image.empty(), "an image is not embedded in the model");
    return source.image;
}

Bytes Document::ViewBytes(int view, std::size_t offset) const {
    const tinygltf::BufferView& range = Lookup(file_.bufferViews, view, "buffer view");
    const Bytes buffer = Lookup(file_.buffers, range.buffer, "buffer").data;
    const Bytes bytes = Slice(buffer, range.byteOffset, range.byteLength, "a buffer view reaches beyond its buffer");
    // An offset equal to the size gives an empty span; the Slice for the first element then
    // refuses it.
    Demand(offset <= bytes.size(), kOverrun);
    return bytes.subspan(offset);
}

std::vector<std::uint8_t> Document::Gather(const tinygltf::Accessor& accessor) const {
    Demand(accessor.count <= kMaxElements, "an accessor has too many elements");
    const std::size_t size = ElementSize(accessor);
    std::vector<std::uint8_t> elements(accessor.count * size);
    // Without a buffer view the elements stay zero, and sparse values may then replace some.
    if (accessor.bufferView >= 0) {
        const Bytes bytes = ViewBytes(accessor.bufferView, accessor.byteOffset);
        // A stride of 0 means tightly packed, so the element size takes its place. With 12-byte
        // elements at stride 32, the third starts at byte 64.
        const std::uint64_t stride = std::max(file_.bufferViews[accessor.bufferView].byteStride, size);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            // Slicing single elements lets the last one end the view without padding up to a full
            // stride.
            std::ranges::copy(Slice(bytes, i * stride, size, kOverrun), &elements[i * size]);
        }
    }
    if (accessor.sparse.isSparse) PutSparse(accessor, elements);
    return elements;
}

void Document::PutSparse(const tinygltf::Accessor& accessor, std::vector<std::uint8_t>& elements) const {
    const auto& sparse = accessor.sparse;
    const Bytes indices = ViewBytes(sparse.indices.bufferView, sparse.indices.byteOffset);
    const Bytes values = ViewBytes(sparse.values.bufferView, sparse.values.byteOffset);
    const std::uint64_t indexSize = ComponentSize(sparse.indices.componentType);
    const std::size_t size = ElementSize(accessor);
    for (int i = 0; i < sparse.count; ++i) {
        const std::uint32_t index = LittleEndian(Slice(indices, i * indexSize, indexSize, kOverrun));
        // Must come before the copy, which writes at `index` unchecked.
        Demand(index < accessor.count, "a sparse index is out of range");
        std::ranges::copy(Slice(values, i * std::uint64_t{size}, size, kOverrun), &elements[index * size]);
    }
}

std::vector<float> Document::ReadFloats(const tinygltf::Accessor& accessor) const {
    const std::vector<std::uint8_t> bytes = Gather(accessor);
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ToFloats<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ToFloats<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ToFloats<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ToFloats<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ToFloats<std::uint32_t>(bytes, accessor.normalized);
        // Floats alone reach this: Gather has already thrown for unknown component types through
        // ComponentSize.
        default: return ToFloats<float>(bytes, false);
    }
}

}  // namespace engine::gltf
