// Running a component file's registration entry point, with a time limit.
#include "runtime/dateienmodul.h"

#include "platform/system/folders.h"

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace Dateienmodul {
namespace {

constexpr std::chrono::milliseconds kHoechstens{10'000};

using Einstieg = long (*)();

// Shared by the caller and the worker, which may outlive the call.
struct Lauf {
  std::mutex sperre;
  std::condition_variable fertig;
  bool beendet = false;
  bool ausgelaufen = false;  // the entry point returned rather than throwing
};

}  // namespace

bool DLL_registrieren(const QString& pfad, bool registrieren) {
  void* bibliothek = dlopen(QFile::encodeName(os::hostPath(pfad)).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!bibliothek) return false;
  const auto einstieg = reinterpret_cast<Einstieg>(
      dlsym(bibliothek, registrieren ? "DllRegisterServer" : "DllUnregisterServer"));
  if (!einstieg) {
    dlclose(bibliothek);
    return false;
  }
  auto lauf = std::make_shared<Lauf>();
  try {
    std::thread([lauf, einstieg] {
      bool ausgelaufen = false;
      try {
        einstieg();
        ausgelaufen = true;
      } catch (...) {
        // Any error of the component ends the registration with false.
      }
      const std::lock_guard gesperrt(lauf->sperre);
      lauf->beendet = true;
      lauf->ausgelaufen = ausgelaufen;
      lauf->fertig.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    dlclose(bibliothek);
    return false;
  }
  // No events are let through meanwhile: the caller's windows wait with it.
  std::unique_lock gesperrt(lauf->sperre);
  if (!lauf->fertig.wait_for(gesperrt, kHoechstens, [&] { return lauf->beendet; })) {
    // The worker may still be running the library's code, so the library stays loaded.
    return false;
  }
  const bool ausgelaufen = lauf->ausgelaufen;
  gesperrt.unlock();
  dlclose(bibliothek);
  return ausgelaufen;
}

}  // namespace Dateienmodul
