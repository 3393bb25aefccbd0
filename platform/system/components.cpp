#include "platform/system/components.h"

#include "platform/system/error.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace os {
namespace {

const QString kSection = u"Classes"_s;

[[noreturn]] void cannotCreate(const QString& className) {
  throw Error(kCannotCreateObject, errorText(kCannotCreateObject) + u": "_s + className);
}

}  // namespace

QString componentRegistryFile() { return configFolder() + u"/components.ini"_s; }

bool registerComponentClass(const QString& className, const QString& componentFile) {
  const QString folder = configFolder();
  if (className.isEmpty() || folder.isEmpty() || !QDir().mkpath(folder)) return false;
  return iniWrite(componentRegistryFile(), kSection, className,
                  QFileInfo(componentFile).absoluteFilePath());
}

bool unregisterComponentClass(const QString& className) {
  if (registeredComponentFile(className).isEmpty()) return false;
  // An empty value is what a lookup reads as "not registered".
  return iniWrite(componentRegistryFile(), kSection, className, QString());
}

QString registeredComponentFile(const QString& className) {
  if (className.isEmpty()) return {};
  return iniRead(componentRegistryFile(), kSection, className, QString());
}

QString fileHolding(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

std::unique_ptr<ComponentObject> createComponentObject(const QString& className) {
  const QString file = registeredComponentFile(className);
  // The loader would hand out a library still loaded under that name even after its file
  // was deleted; a component whose file has gone is no longer there.
  if (file.isEmpty() || !fileExists(file)) cannotCreate(className);
  // Objects may live as long as the program, so the library stays loaded once loaded.
  void* library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) cannotCreate(className);
  auto factory = reinterpret_cast<ComponentFactory>(dlsym(library, kComponentFactoryEntry));
  if (!factory) cannotCreate(className);
  std::unique_ptr<ComponentObject> object(
      factory(reinterpret_cast<const char16_t*>(className.utf16())));
  if (!object) cannotCreate(className);
  return object;
}

}  // namespace os
