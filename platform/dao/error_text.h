#pragma once
// Raising the engine's errors with the engine's wording: each number has one description,
// whose "|1", "|2" are filled with the names the message is about.

#include "platform/dao/error.h"

#include <QString>
#include <initializer_list>

namespace dao {

QString errorDescription(int number, std::initializer_list<QString> names = {});
[[noreturn]] void raise(int number, std::initializer_list<QString> names = {});

}  // namespace dao
