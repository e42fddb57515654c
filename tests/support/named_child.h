#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <memory>
#include <stdexcept>

// The child of `parent` of type T under its member name. A missing one fails the test with the
// name and ends it (GoogleTest reports the exception), instead of handing on a null pointer.
template <class T>
T* namedChild(const QObject* parent, const char* name) {
    T* c = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c) {
        ADD_FAILURE() << "no control " << name;
        throw std::runtime_error(std::string("no control ") + name);
    }
    return c;
}

template <class T, class Owner>
T* namedChild(const std::unique_ptr<Owner>& parent, const char* name) {
    return namedChild<T>(parent.get(), name);
}
