#pragma once
// Raising the engine's errors with the engine's wording: each number has one description,
// whose "|1", "|2" are filled with the names the message is about.

#include "platform/dao/error.h"

#include <QString>
#include <initializer_list>
#include <memory>

namespace dao {

QString errorDescription(int number, std::initializer_list<QString> names = {});
[[noreturn]] void raise(int number, std::initializer_list<QString> names = {});

// An error met while reading a database file, raised again naming the file; a lock held
// elsewhere means the file is in use.
[[noreturn]] void raiseForFile(const Error& e, const QString& path);

// The object behind a handle: 91 for a handle that refers to nothing, 3420 for a closed one.
template <typename T>
T& liveObject(const std::shared_ptr<T>& object) {
  if (!object) raise(err::ObjectNotSet);
  if (!object->isOpen()) raise(err::ObjectInvalid);
  return *object;
}

}  // namespace dao
