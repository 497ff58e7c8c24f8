#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/record.h"

/// A record of any type, shared between its owner and the save's cache.
struct SavedRecord {
    template <class T>
    explicit SavedRecord(const std::shared_ptr<T>& record)
        : object(record), type(&typeid(T)), fields(ValueRef::Of(*record)) {}

    std::shared_ptr<void> object;
    const std::type_info* type;
    ValueRef fields;
};
