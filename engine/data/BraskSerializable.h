#pragma once
// Serialisation of standard containers: a count, then each element in its
// own encoding. Every count is checked against 0..16 MiB and, for raw byte
// formatters, against the bytes that remain.
#include "BraskConfig.h"
#include "BraskSerializer.h"
#include "IwList.h"

#include <list>
#include <map>
#include <string>
#include <type_traits>

namespace Brask {

template <typename T>
SerializationResult SerializeElement(T& value, Serializer& serializer) {
    if constexpr (std::is_arithmetic_v<T>)
        return serializer.formatter->Transfer(value, serializer.writing);
    else if constexpr (std::is_same_v<T, String>)
        return Serializable<String>::Serialize(value, serializer);
    else if constexpr (std::is_same_v<T, Ptr<Config>>)
        return serializer.formatter->Transfer(value, serializer.writing);
    else
        return value.Serialize(serializer);
}

// Reads and checks a count; writes the container's size.
inline SerializationResult SerializeCount(int& count, Serializer& serializer) {
    SerializationResult r;
    if (serializer.writing && (r = IsValidSize(count, 0, kSerializationMaxSize)))
        return r;
    if ((r = serializer.formatter->Transfer(count, serializer.writing)))
        return r;
    if (!serializer.writing) {
        if ((r = IsValidSize(count, 0, kSerializationMaxSize)))
            return r;
        int bound = SerializationReadBound(serializer);
        if (bound >= 0 && count > bound)
            return SERIALIZATION_INVALID_DATA;
    }
    return SERIALIZATION_OK;
}

struct SerializableSTLContainerReserve {
    template <typename Container, typename SerializerT>
    static SerializationResult Serialize(Container& container, SerializerT& serializer) {
        SerializationFormatter& f = *serializer.formatter;
        SerializationResult r;
        f.OpenMapping(nullptr);
        int count = (int)container.size();
        if (serializer.writing && (r = IsValidSize((int)std::min<size_t>(container.size(), (size_t)kSerializationMaxSize + 1), 0, kSerializationMaxSize)))
            return r;
        if ((r = f.OpenSection("size")) || (r = SerializeCount(count, serializer)) || (r = f.CloseSection("size")))
            return r;
        f.DelimMapping();
        SerializationResult opened = f.OpenSequence("items");
        if (serializer.writing) {
            int index = 0;
            for (auto& element : container) {
                if (index++ > 0)
                    f.DelimSequence();
                if ((r = SerializeElement(element, serializer)))
                    return r;
            }
        } else {
            // A count with no items to read is refused: the tree formatter
            // would read every element as a default from the mapping around
            // it. The count is outside input, so only a small start is
            // reserved and the container grows with what is really read.
            if (opened && count > 0)
                return opened;
            Container read;
            read.reserve(std::min<size_t>((size_t)count, 4096));
            for (int i = 0; i < count; ++i) {
                typename Container::value_type element{};
                if ((r = SerializeElement(element, serializer)))
                    return r;
                read.push_back(std::move(element));
                f.DelimSequence();
            }
            container = std::move(read);
        }
        f.CloseSequence();
        f.CloseMapping();
        return SERIALIZATION_OK;
    }
};

struct SerializableSTLContainerNoReserve {
    template <typename Container, typename SerializerT>
    static SerializationResult Serialize(Container& container, SerializerT& serializer) {
        SerializationResult r;
        int count = (int)std::min<size_t>(container.size(), (size_t)kSerializationMaxSize + 1);
        if ((r = SerializeCount(count, serializer)))
            return r;
        if (serializer.writing) {
            for (auto& element : container)
                if ((r = SerializeElement(element, serializer)))
                    return r;
            return SERIALIZATION_OK;
        }
        Container read;
        for (int i = 0; i < count; ++i) {
            typename Container::value_type element{};
            if ((r = SerializeElement(element, serializer)))
                return r;
            read.push_back(std::move(element));
        }
        container = std::move(read);
        return SERIALIZATION_OK;
    }
};

template <typename K, typename V, typename C>
struct Serializable<std::map<K, V, C>> {
    template <typename SerializerT>
    static SerializationResult Serialize(std::map<K, V, C>& map, SerializerT& serializer) {
        SerializationResult r;
        int count = (int)std::min<size_t>(map.size(), (size_t)kSerializationMaxSize + 1);
        if ((r = SerializeCount(count, serializer)))
            return r;
        if (serializer.writing) {
            for (auto& [key, value] : map) {
                K keyCopy = key;
                if ((r = SerializeElement(keyCopy, serializer)) || (r = SerializeElement(value, serializer)))
                    return r;
            }
            return SERIALIZATION_OK;
        }
        std::map<K, V, C> read;
        for (int i = 0; i < count; ++i) {
            K key{};
            V value{};
            if ((r = SerializeElement(key, serializer)) || (r = SerializeElement(value, serializer)))
                return r;
            read[std::move(key)] = std::move(value);
        }
        map = std::move(read);
        return SERIALIZATION_OK;
    }
};

// The platform's list travels like a std::list: a count, then the elements
// from head to tail; reading appends at the tail.
template <typename T>
struct Serializable<CIwList<T>> {
    template <typename SerializerT>
    static SerializationResult Serialize(CIwList<T>& list, SerializerT& serializer) {
        return SerializableSTLContainerNoReserve::Serialize(list, serializer);
    }
};

} // namespace Brask
