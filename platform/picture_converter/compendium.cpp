// The component file of the picture converter: the class "janGraphics.Compendium", whose one
// member "convertEx" converts a picture file.
#include "platform/picture_converter/converter.h"
#include "platform/system/components.h"
#include "platform/system/error.h"

using namespace Qt::StringLiterals;

namespace {

const QString kClass = u"janGraphics.Compendium"_s;

QString ownFile() {
  static const int anchor = 0;
  return os::fileHolding(&anchor);
}

class Compendium : public os::ComponentObject {
 public:
  // convertEx(source, target, width, height, flag, quality); the flag changes nothing.
  QVariant call(const QString& member, const QVariantList& arguments) override {
    if (member.compare(u"convertEx"_s, Qt::CaseInsensitive) != 0)
      throw os::Error(os::kNoSuchProperty, os::errorText(os::kNoSuchProperty) + u": "_s + member);
    if (arguments.size() != 6) throw os::Error(os::kInvalidProcedureCall, os::errorText(os::kInvalidProcedureCall));
    return picture_converter::convert(arguments[0].toString(), arguments[1].toString(), arguments[2].toInt(),
                                      arguments[3].toInt(), arguments[5].toInt());
  }
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) long DllRegisterServer() {
  return os::registerComponentClass(kClass, ownFile()) ? 0 : 1;
}

__attribute__((visibility("default"))) long DllUnregisterServer() {
  return os::unregisterComponentClass(kClass) ? 0 : 1;
}

__attribute__((visibility("default"))) os::ComponentObject* CreateComponentObject(const char16_t* className) {
  return QStringView(className) == kClass ? new Compendium : nullptr;
}

}
