/*
 * Keeps the language the user chose in a function-local static that stays empty until
 * setUserLanguage is called; until then the system locale's language is used. Setting a language
 * also swaps the installed Qt translation, deleting the previous translator first. germanUser and
 * userLocale are both derived from userLanguage.
 */
#include "platform/system/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <optional>

using namespace Qt::StringLiterals;

namespace os {
namespace {

std::optional<QLocale::Language>& chosenLanguage() {
  static std::optional<QLocale::Language> language;
  return language;
}

// Qt's translation in use; owned by the application, so it goes when the application does.
QPointer<QTranslator>& qtTranslation() {
  static QPointer<QTranslator> translation;
  return translation;
}

void loadQtTranslation(QLocale::Language language) {
  // Deleting a QTranslator takes it out of the application's translators. The QPointer turns null
  // by itself once its object is gone, including when the application deleted it.
  if (QPointer<QTranslator>& old = qtTranslation()) delete old.data();
  auto* app = QCoreApplication::instance();
  // Without an application there is nothing to install into. In that case the old translation has
  // already been dropped and the pointer stays null.
  if (!app || language == QLocale::English) return;  // Qt's own texts are English
  auto* translation = new QTranslator(app);
  // Looks for qtbase_ plus the locale's name in Qt's translation folder. If it is not found, the
  // translator is dropped and Qt's English stays.
  if (!translation->load(QLocale(language), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translation;
    return;
  }
  QCoreApplication::installTranslator(translation);
  qtTranslation() = translation;
}

}  // namespace

void setUserLanguage(QLocale::Language language) {
  chosenLanguage() = language;
  loadQtTranslation(language);
}

// Without a chosen language, the system locale is read at each call.
QLocale::Language userLanguage() { return chosenLanguage().value_or(QLocale::system().language()); }

bool germanUser() { return userLanguage() == QLocale::German; }

QLocale userLocale() { return QLocale(userLanguage()); }

}  // namespace os
