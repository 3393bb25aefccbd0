#pragma once
// The scan of the linked data: in the source (the database layer's module state) every record
// that belongs to the chosen persons gets `Druck` (carried over) and `Marker` (listed on
// page 3): their events, name words, places with every parent place, documents, addresses,
// pictures, notes and keywords, and what their general links lead to. Persons reached through
// a general link of a chosen person become chosen too.
//
// The engine reads no control and lets no event through; it reports its progress to the
// caller after each stage. Every write of a scan is made in one transaction: a failing
// statement leaves every flag as it was before the scan and reaches the caller.

#include "platform/dao/value.h"

#include <QString>
#include <functional>

namespace Datenermittlung {

// The progress in percent and the step's caption, empty where the caption stays.
using Fortschrittsmeldung = std::function<void(int wert, const QString& schritt)>;

// Cleans the flags of the eight kinds of linked data and marks again what belongs to the
// chosen persons; with `markierte_beruecksichtigen` the host-marked records are listed too,
// and their places with them. Reports 10 to 70.
void Daten_ermitteln(bool markierte_beruecksichtigen, const Fortschrittsmeldung& fortschritt);

// Follows the general links whose linking record is the record of that kind letter with that
// `Counter`: each target of a known letter (compared exactly) is reached, others are skipped.
void Quellen_Daten_ermitteln(const dao::Value& datensatznr, const QString& Datensatzart);

}  // namespace Datenermittlung
