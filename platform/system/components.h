#pragma once
// The registry of components: a component file is a shared library that makes objects of
// the classes it offers. Its "DllRegisterServer" records each class with the file's own path
// (registerComponentClass), "DllUnregisterServer" takes them out again; both take no
// argument. Objects are made by the file's entry point "CreateComponentObject", which gets a
// class name in UTF-16 and returns a new object or null when it makes no such class.
//
// The registry is one INI file in the user's configuration folder, beside the settings store:
// section "Classes", class name = absolute path of the component file.

#include <QString>
#include <QVariant>
#include <memory>

namespace os {

// What a component's object offers its user: calls by member name.
class ComponentObject {
 public:
  virtual ~ComponentObject() = default;
  // An unknown member raises error 438.
  virtual QVariant call(const QString& member, const QVariantList& arguments) = 0;
};

using ComponentFactory = ComponentObject* (*)(const char16_t* className);
inline constexpr const char* kComponentFactoryEntry = "CreateComponentObject";

QString componentRegistryFile();

// For the registration entry points of a component file. False when nothing was written.
bool registerComponentClass(const QString& className, const QString& componentFile);
bool unregisterComponentClass(const QString& className);

// The file a class was registered from; empty for a class not registered.
QString registeredComponentFile(const QString& className);

// The absolute path of the loaded file (program or library) that holds the address: the
// way a component learns its own path while it registers.
QString fileHolding(const void* address);

// A new object of the registered class. A class that is not registered, a component file
// that has gone or cannot be loaded, and a file that refuses the class raise error 429.
std::unique_ptr<ComponentObject> createComponentObject(const QString& className);

}  // namespace os
