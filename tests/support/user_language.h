#pragma once
// The user's language set for a while in a test; afterwards the system's again, as before
// any program set one, so that the next test starts as a fresh run.

#include "platform/system/user_language.h"

namespace testing_support {

inline void resetUserLanguage() { os::setUserLanguage(QLocale::system().language()); }

class InUserLanguage {
 public:
  explicit InUserLanguage(QLocale::Language language) { os::setUserLanguage(language); }
  ~InUserLanguage() { resetUserLanguage(); }
  InUserLanguage(const InUserLanguage&) = delete;
  InUserLanguage& operator=(const InUserLanguage&) = delete;
};

}  // namespace testing_support
