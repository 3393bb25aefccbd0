/*
 * Finds the host's main form and its controls by name, and raises a missing-property error naming
 * the one that is absent. Forms are either centred on the screen or moved to a position kept in a
 * settings file, and that position is taken only when the title strip would be reachable there.
 * Positions go to and from text through a converter the caller gives, such as ganze_Twips. Closing
 * either runs over every loaded form except the main one and one named exception, letting record
 * forms save first, or closes one host window whose name is on a fixed list.
 */
#include "runtime/fenster.h"

#include "platform/dao/value.h"
#include "platform/forms/app.h"
#include "platform/forms/errors.h"
#include "platform/forms/screen.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Fenster {
namespace {

const QString kHauptfenster = u"Container"_s;

// The settings of a program's main window.
const QString kFenster = u"Fenster"_s;
const QString kLinks = u"Links"_s;
const QString kOben = u"Top"_s;

// Whether the window's title strip would lie on a screen, wide enough to grab it.
bool erreichbar(double links, double oben, double breite) {
  // The strip is the window's top 30 pixels: all its rows and at least 100 columns must lie on one
  // screen, so a strip split across two screens with fewer than 100 columns on each is
  // unreachable.
  constexpr int kStreifenhoehe = 30, kStreifenbreite = 100;  // pixels
  const QRect streifen(forms::pixelsX(links), forms::pixelsY(oben), forms::pixelsX(breite), kStreifenhoehe);
  for (const QScreen* bildschirm : QGuiApplication::screens()) {
    const QRect sichtbar = streifen.intersected(bildschirm->geometry());
    if (sichtbar.height() == kStreifenhoehe && sichtbar.width() >= kStreifenbreite) return true;
  }
  return false;
}

// The host's record forms, asked to save before they close.
const QStringList kDatensatzformen{
    u"Adressenform"_s,   u"Bilderform"_s,   u"Datenblattform"_s, u"Datenblattschnellform"_s,
    u"Dokumentenform"_s, u"Ereignisseform"_s, u"Familienform"_s, u"Namenform"_s,
    u"Notizenform"_s,    u"Orteform"_s,     u"Stichwortform"_s,  u"Galerieform"_s,
    u"Stammbaumform"_s};

// The host windows that Fenster_schliessen closes by name.
const QStringList kSchliessbareFenster{
    u"Addinform"_s,       u"Adressenform"_s,     u"AGalerienform"_s,   u"Anschreibenform"_s,
    u"Baeumeform"_s,      u"Lexothekform"_s,     u"Bilderform"_s,      u"Datenblattform"_s,
    u"Datenblattschnellform"_s, u"Dokumentenform"_s, u"Druckausgabeform"_s, u"Einzelbildform"_s,
    u"EreignisseForm"_s,  u"Familienform"_s,     u"Stammbaumform"_s,   u"Galerieform"_s,
    u"Infoform"_s,        u"Jtageform"_s,        u"Kurzeingabeform"_s, u"Namenform"_s,
    u"Orteform"_s,        u"Pruefungform"_s,     u"Notizenform"_s,     u"Register_form"_s,
    u"Stichwortform"_s,   u"Tipform"_s,          u"Updateinfo"_s,      u"Upgradeform"_s};

}  // namespace

namespace detail {
void fehlt(const QString& name) { forms::raiseError(forms::kNoSuchProperty, name); }
}  // namespace detail

forms::Form& Container() {
  forms::Form* hauptfenster = forms::loadedForm(kHauptfenster);
  // A form loaded under another Name counts as missing too.
  if (!hauptfenster || hauptfenster->Name() != kHauptfenster) detail::fehlt(kHauptfenster);
  return *hauptfenster;
}

forms::Control& Steuerelement(const forms::Form& fenster, const QString& name, int index) {
  forms::Control* gefunden = fenster.control(name, index);
  if (!gefunden) detail::fehlt(name);
  return *gefunden;
}

void zentrieren(forms::Form& form) {
  form.setMousePointer(forms::Form::kHourglass);
  // A form 6000 wide on a screen 15360 wide gets Left (15360 − 6000) / 2 = 4680.
  form.setLeft((forms::Screen::Width() - form.Width()) / 2);
  form.setTop((forms::Screen::Height() - form.Height()) / 2);
}

void gespeicherte_Lage(forms::Form& form, const QString& inidatei, QString (*als_Text)(double twips)) {
  // The current place is the default, so a missing key keeps the form where it is.
  const QString links = INI::Wert_lesen(inidatei, kFenster, kLinks, als_Text(form.Left()));
  const QString oben = INI::Wert_lesen(inidatei, kFenster, kOben, als_Text(form.Top()));
  bool linksGelesen = false, obenGelesen = false;
  const double x = dao::Value(links).toDouble(&linksGelesen);
  const double y = dao::Value(oben).toDouble(&obenGelesen);
  // Text that is not a number, or a place off every screen, also leaves the form unmoved.
  if (!linksGelesen || !obenGelesen || !erreichbar(x, y, form.Width())) return;
  form.setLeft(x);
  form.setTop(y);
}

void Lage_speichern(const forms::Form& form, const QString& inidatei, QString (*als_Text)(double twips)) {
  INI::Wert_schreiben(inidatei, kFenster, kLinks, als_Text(form.Left()));
  INI::Wert_schreiben(inidatei, kFenster, kOben, als_Text(form.Top()));
}

// Halves round away from zero: 1234.5 gives "1235" and -0.5 gives "-1".
QString ganze_Twips(double twips) { return QString::number(std::lround(twips)); }

void alle_Fenster_schliessen(const QString& offen_lassen) {
  // A form may go while the events of another one's closing are let through.
  QList<QPointer<forms::Form>> geladen;
  // The forms are copied as guarded pointers, so a form unloaded meanwhile reads as null and is
  // skipped.
  for (forms::Form* form : forms::Forms()) geladen.append(form);
  for (const QPointer<forms::Form>& form : geladen) {
    if (!form || !form->isLoaded()) continue;
    if (form->Name() == kHauptfenster || form->Name() == offen_lassen) continue;
    if (kDatensatzformen.contains(form->Name())) als<Datensatzform>(*form, u"Datensatz_speichern"_s).Datensatz_speichern();
    form->showMinimized();
    // Events run before the unload, and another form may go at this point.
    forms::DoEvents();
    forms::Unload(*form);
  }
  // This does nothing unless a handler is set in Hooks.
  Add_in_50::Hook_Fenster_anordnen(kHauptfenster);
}

void Fenster_schliessen(const QString& fenstername) {
  if (fenstername.isEmpty()) return;
  if (!kSchliessbareFenster.contains(fenstername)) {
    Msgboxmodul::Meldung(u"Fehler Fensterschließen:\n"_s + fenstername, 0, QString());
    return;
  }
  // A listed window that is not loaded is left alone without a message.
  if (forms::Form* form = forms::loadedForm(fenstername)) forms::Unload(*form);
}

}  // namespace Fenster
