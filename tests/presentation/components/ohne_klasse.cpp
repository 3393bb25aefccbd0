// A component file for the tests that takes the picture converter's name but registers no
// class: each run of its registration appends a mark to a file beside it.
#include <QFile>
#include <dlfcn.h>

namespace {

QString eigeneDatei() {
  static const int anker = 0;
  Dl_info info{};
  return dladdr(&anker, &info) && info.dli_fname ? QFile::decodeName(info.dli_fname) : QString();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) long DllRegisterServer() {
  QFile marke(eigeneDatei() + QStringLiteral(".registriert"));
  if (marke.open(QIODevice::Append)) marke.write("1");
  return 0;
}
