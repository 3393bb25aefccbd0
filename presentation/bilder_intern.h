#pragma once
// What the picture routines share among themselves.

#include "platform/dao/recordset.h"
#include "platform/system/components.h"

#include <QString>
#include <memory>

namespace Bilder {

// Makes the record of that key current in rsBilder; false when there is none.
bool Bildsatz_suchen(qint64 counter);
// The stored folder made usable, followed by the trimmed file name.
QString Gespeicherter_Pfad(const dao::Recordset& satz, const QString& ordnerfeld, const QString& dateifeld);
bool Hauptfenster_ist_Auswahl();
// The record key at the start of a control's Tag, as the host reads it; a number beyond any
// key reads as none.
qint64 Nummer(const QString& tag);

// The picture converter; when it cannot be made, the component file is registered and it is
// made again. Null when that fails too.
std::unique_ptr<os::ComponentObject> Konverter_erzeugen(const QString& komponentendatei);
// "Fehler:" and the converter's text, when it gave one.
void Konverterfehler_zeigen(const QString& ergebnis);

}  // namespace Bilder
