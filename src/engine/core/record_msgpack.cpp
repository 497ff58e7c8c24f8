/*
 * Packs the value a ValueRef describes into MessagePack bytes and reads such bytes back. Write
 * emits a value and then its children, depth first. ReadMsgPack unpacks the whole input into a
 * tree of library objects, and Read then walks that tree and the target together, through ReadMap
 * and ReadRecord where needed. The readers report a misfit by throwing, which ReadMsgPack turns
 * into false, so a failure during the walk can leave the target partly filled.
 */
#include "engine/core/record_msgpack.h"

// With the sanitizers on, GCC 12 sees a mismatch in the library's own allocator that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "engine/core/date_time.h"

namespace {

using Kind = ValueRef::Kind;
using Packer = msgpack::packer<msgpack::sbuffer>;

constexpr std::size_t maxDepth = 64;

// The switch writes a whole scalar or just the head of a container, and the loop at the end writes
// the children. An optional that holds something adds no bytes of its own.
void Write(Packer& out, ValueRef value) {
    const std::vector<ValueRef> children = value.Children();
    const auto count = static_cast<std::uint32_t>(children.size());
    switch (value.GetKind()) {
    case Kind::Bool: out.pack(value.As<bool>()); break;
    case Kind::Int: out.pack(value.As<int>()); break;
    case Kind::Int64: out.pack(value.As<std::int64_t>()); break;
    case Kind::Float: out.pack(value.As<float>()); break;
    case Kind::Double: out.pack(value.As<double>()); break;
    case Kind::String:
    case Kind::BigInt: out.pack(value.ToText()); break;
    case Kind::DateTime: out.pack(value.As<DateTime>().Ticks()); break;
    case Kind::Enum: out.pack(value.GetEnum()); break;
    case Kind::Optional:
        if (children.empty()) out.pack_nil();
        break;
    case Kind::List:
    case Kind::Record: out.pack_array(count); break;
    // Keys and values are separate children: three entries make six, so the head says 3 and the
    // loop writes six objects.
    case Kind::Map: out.pack_map(count / 2); break;
    }
    for (const ValueRef child : children) Write(out, child);
}

// The type is checked first because the array member of the union means nothing for other types.
// The span borrows from the unpacked tree and must not outlive it.
std::span<const msgpack::object> Elements(const msgpack::object& array) {
    if (array.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return {array.via.array.ptr, array.via.array.size};
}

// Declared ahead because ReadMap and ReadRecord call it and it calls them.
void Read(const msgpack::object& in, ValueRef value);

void ReadMap(const msgpack::object& in, ValueRef map) {
    if (in.type != msgpack::type::MAP) throw msgpack::type_error();
    for (const auto& [key, mapped] : std::span(in.via.map.ptr, in.via.map.size)) {
        // Insert takes the key as text, so an integer key 7 becomes "7"; a key that is neither
        // text nor an integer throws in the conversion.
        const std::optional<ValueRef> slot =
            map.Insert(key.type == msgpack::type::STR ? key.as<std::string>() : std::to_string(key.as<std::int64_t>()));
        if (!slot) throw msgpack::type_error();
        Read(mapped, *slot);
    }
}

void ReadRecord(const msgpack::object& in, ValueRef record) {
    const std::span<const msgpack::object> elements = Elements(in);
    const std::vector<ValueRef> fields = record.Children();
    for (std::size_t i = 0; i < std::min(fields.size(), elements.size()); ++i) Read(elements[i], fields[i]);
}

/// Throws the library's error for an element of the wrong type.
void Read(const msgpack::object& in, ValueRef value) {
    // Clearing comes before the nil test, so nil leaves a cleared value whatever the kind, and a
    // list does not grow onto its old items.
    value.Clear();
    if (in.is_nil()) return;
    switch (value.GetKind()) {
    case Kind::Bool: in.convert(value.As<bool>()); break;
    case Kind::Int: in.convert(value.As<int>()); break;
    case Kind::Int64: in.convert(value.As<std::int64_t>()); break;
    case Kind::Float: in.convert(value.As<float>()); break;
    case Kind::Double: in.convert(value.As<double>()); break;
    case Kind::String:
    case Kind::BigInt:
        if (!value.SetFromText(in.as<std::string>())) throw msgpack::type_error();
        break;
    case Kind::DateTime: value.As<DateTime>() = DateTime::FromTicks(in.as<std::int64_t>()); break;
    case Kind::Enum: value.SetEnum(in.as<int>()); break;
    case Kind::Optional: Read(in, value.Add()); break;
    case Kind::List:
        for (const msgpack::object& element : Elements(in)) Read(element, value.Add());
        break;
    case Kind::Map: ReadMap(in, value); break;
    case Kind::Record: ReadRecord(in, value); break;
    }
}

} // namespace

std::string WriteMsgPack(ValueRef value) {
    msgpack::sbuffer buffer(256);
    Packer packer(buffer);
    Write(packer, value);
    // The size is passed along because packed bytes may contain zeros.
    return {buffer.data(), buffer.size()};
}

bool ReadMsgPack(std::string_view bytes, ValueRef value) {
    // No honest count exceeds the number of bytes, so a forged one cannot make the library reserve gigabytes.
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit(size, size, size, size, size, maxDepth);
    try {
        std::size_t used = 0;
        // The handle owns the memory behind the tree, so it has to live until Read returns.
        // Truncated input, or nesting beyond maxDepth, throws here, before the target is touched.
        const msgpack::object_handle root = msgpack::unpack(bytes.data(), size, used, nullptr, nullptr, limit);
        // Bytes left over after the first object are a failure too.
        if (used != size || (root->is_nil() && value.GetKind() != Kind::Optional)) return false;
        Read(root.get(), value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
