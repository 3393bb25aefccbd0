/*
 * Maps an application's name to an INI file in the configuration folder and hands reads and writes
 * to the INI functions. Only a write creates the folder first, since the INI write never does.
 */
#include "platform/system/settings_store.h"

#include "platform/system/folders.h"
#include "platform/system/ini.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace os {

QString settingsFile(const QString& application) {
  return configFolder() + u'/' + application + u".ini"_s;
}

QString settingRead(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
  return iniRead(settingsFile(application), section, key, defaultValue);
}

bool settingWrite(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
  QString folder = configFolder();
  // An empty folder name, or a folder that cannot be made, gives false before the file is touched.
  // mkpath also succeeds when the folder already exists.
  if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
  return iniWrite(settingsFile(application), section, key, value);
}

}  // namespace os
