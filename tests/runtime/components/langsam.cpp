// A component file whose registration takes 12 seconds, then leaves its mark beside itself.
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <thread>

extern "C" __attribute__((visibility("default"))) long DllRegisterServer() {
  std::this_thread::sleep_for(std::chrono::seconds(12));
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) && info.dli_fname)
    std::ofstream(std::string(info.dli_fname) + ".registriert") << 1;
  return 0;
}
