#pragma once
// A date text taken apart into its parts and its sort key.

#include <QString>
#include <QtGlobal>

namespace AllgemeineModule {

// A date as the regional settings read it (d.m.yyyy, "d. <month> yyyy", "<month> yyyy") gives
// its parts and the text; the day stays 0 for the month-and-year forms. Otherwise a text whose
// leading number lies between 200 and the clock's year (both excluded) is a bare year: that
// number rounded, returned as text. Anything else gives an empty text and all parts 0. The sort
// key is yyyymmdd, cut to yyyymm without a day and to yyyy without a month.
QString Datum_zerlegen(const QString& Datum, quint8& Tag, quint8& Monat, qint16& Jahr, QString& Sortierschluessel);

}  // namespace AllgemeineModule
