#pragma once
// The per-user program-settings store (application, section, key), kept as one INI file per
// application in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).

#include <QString>

namespace os {

QString settingsFile(const QString& application);

QString settingRead(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);

// Creates the configuration folder when needed; false when the value could not be stored.
bool settingWrite(const QString& application, const QString& section, const QString& key,
                  const QString& value);

}  // namespace os
