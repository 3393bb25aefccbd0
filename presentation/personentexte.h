#pragma once
// Texts of a person for host reports: the full name, the relationship to the reference
// person, and a date written for a country.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace Add_in_50 {

// The fields NPFX, GIVN, SPFX, SURN, NFSX and Titl that are not blank, one blank between
// them; empty when the person does not exist. A second key other than 0 is made current in
// rsDaten afterwards.
QString Personenname_voll(qint64 Person, qint64 wieder_aktuell);

// The person's relationship to `Proband` through the relationship degrees, followed by "von"
// and the reference person; empty without one. The search up through the parents examines
// each person once, so a cycle in the parent links ends; the person is current afterwards.
QString Verwandtschaft_text(qint64 Person);

// The date in the format for the country: "GB", "UK" and "E" (compared exactly) take only
// "DD MM YYYY", "YYYY" and "DD MMM YYYY", the last with the German month abbreviations
// whatever the user's language, those that differ from the English ones replaced by MAR, MAY,
// OCT and DEC; any other format gives the empty text there. Other countries take any format.
QString Datum_Land(QDate Datum, const QString& Format, const QString& Land);

}  // namespace Add_in_50
