/*
 * Defines the module state: the Hostdatenbank the program works on, the six side-database handles,
 * the recordsets, and the table that says which handle opens which table of which database. Names
 * such as rsBaum are references to members of `Modulstand`, so an open into `Modulstand` shows
 * under both names. The side-table recordsets are plain objects that every set of handles reaches.
 * `Tabellensaetze` hands out that table in its declared order, which is the order the open walks.
 */
#include "database/datenbankmodul_50.h"

namespace Datenbankmodul_50 {

// Default-constructed, so its database and handles stay empty until an open into it fills them.
Hostdatenbank Modulstand;
// Bound before any code runs: the address of a member of a static object is a constant.
dao::Database& aktuelleDatenbank = Modulstand.Datenbank;
// Both are written only by an open into `Modulstand`. `Datenbankordner` keeps a trailing separator
// as the caller passed it.
QString Datenbankdatei;
QString Datenbankordner;

// Opened only by the open into `Modulstand`. `Datenbank_von` maps each schema database to one of
// these, and Host to `aktuelleDatenbank`.
dao::Database Ereignisdatenbank;
dao::Database Geschichtedatenbank;
dao::Database Namenbank;
dao::Database Ortebank;
dao::Database Adressenbank;
dao::Database Notizenbank;

// Each reference is bound to the same object as its `Modulstand` member, so an assignment through
// either name changes both.
dao::Recordset& rsBaum = Modulstand.rsBaum;
dao::Recordset& rsBaum_DS = Modulstand.rsBaum_DS;
dao::Recordset& rsBilder = Modulstand.rsBilder;
dao::Recordset& rsDaten = Modulstand.rsDaten;
dao::Recordset& rsDaten_DS = Modulstand.rsDaten_DS;
dao::Recordset& rsDokument = Modulstand.rsDokument;
dao::Recordset& rsEreignis = Modulstand.rsEreignis;
dao::Recordset& rsEreignis_DS = Modulstand.rsEreignis_DS;
dao::Recordset& rsFamilie = Modulstand.rsFamilie;
dao::Recordset& rsGalerie = Modulstand.rsGalerie;
dao::Recordset& rsGalerie_DS = Modulstand.rsGalerie_DS;
dao::Recordset& rsNamen = Modulstand.rsNamen;
dao::Recordset& rsQuellen_DS = Modulstand.rsQuellen_DS;
dao::Recordset& rsNotiz = Modulstand.rsNotiz;
dao::Recordset& rsOrt = Modulstand.rsOrt;
dao::Recordset& rsStichwort = Modulstand.rsStichwort;
dao::Recordset& rsStichwort_DS = Modulstand.rsStichwort_DS;
dao::Recordset& rsAdressen = Modulstand.rsAdressen;
dao::Recordset& rsAdressen_DS = Modulstand.rsAdressen_DS;
dao::Recordset& rsVersion = Modulstand.rsVersion;
dao::Recordset& rsNavigation = Modulstand.rsNavigation;
dao::Recordset& rsStatus = Modulstand.rsStatus;
dao::Recordset& rsEreignisdb = Modulstand.rsEreignisdb;
// These are no members of Hostdatenbank: the line of each in the table reaches this one object
// through `seite`, whatever set is opened.
dao::Recordset rsEreignisarten;
dao::Recordset rsGeschichte;
dao::Recordset rsNamenbank;
dao::Recordset rsOrtebank;
dao::Recordset rsAdressenbank;
dao::Recordset rsNotizenbank;
dao::Recordset rsEreignisarten_Deutsch;

namespace {

using enum Datenbankschema::Database;

// Each line gives the Hostdatenbank member or the side handle, its database and its table name,
// then the substitute name, optional and dynaset. For rsNotiz, "Referenz" is tried and then
// "Notiz", and the later one found keeps the slot. rsEreignisarten has no name and opens the table
// named by the user's language. "Adressen_DS " reaches the open with its blank, while
// `Tabellensatz_von` trims it when comparing.
const Tabellensatz kTabellensaetze[] = {
    {&Hostdatenbank::rsBaum, nullptr, Host, u"Baum"},
    {&Hostdatenbank::rsBaum_DS, nullptr, Host, u"Baum_DS"},
    {&Hostdatenbank::rsBilder, nullptr, Host, u"Bilder"},
    {&Hostdatenbank::rsDaten, nullptr, Host, u"Daten"},
    {&Hostdatenbank::rsDaten_DS, nullptr, Host, u"Daten_DS"},
    {&Hostdatenbank::rsDokument, nullptr, Host, u"Dokument"},
    {&Hostdatenbank::rsEreignis, nullptr, Host, u"Ereignis"},
    {&Hostdatenbank::rsEreignis_DS, nullptr, Host, u"Ereignis_DS"},
    {&Hostdatenbank::rsFamilie, nullptr, Host, u"Familie"},
    {&Hostdatenbank::rsGalerie, nullptr, Host, u"Galerie"},
    {&Hostdatenbank::rsGalerie_DS, nullptr, Host, u"Galerie_DS"},
    {&Hostdatenbank::rsNamen, nullptr, Host, u"Namen"},
    {&Hostdatenbank::rsQuellen_DS, nullptr, Host, u"Quellen_DS"},
    {&Hostdatenbank::rsNotiz, nullptr, Host, u"Referenz", u"Notiz", true},
    {&Hostdatenbank::rsOrt, nullptr, Host, u"Ort"},
    {&Hostdatenbank::rsStichwort, nullptr, Host, u"Stichwort"},
    {&Hostdatenbank::rsStichwort_DS, nullptr, Host, u"Stichwort_DS"},
    {nullptr, &rsEreignisarten, Ereignisdatenbank, {}},
    {&Hostdatenbank::rsAdressen, nullptr, Host, u"Adressen"},
    // The host has always passed this name with a blank behind it.
    {&Hostdatenbank::rsAdressen_DS, nullptr, Host, u"Adressen_DS "},
    {&Hostdatenbank::rsVersion, nullptr, Host, u"Version"},
    {&Hostdatenbank::rsNavigation, nullptr, Host, u"Navigation", {}, true, true},
    {&Hostdatenbank::rsStatus, nullptr, Host, u"Status", {}, true},
    {&Hostdatenbank::rsEreignisdb, nullptr, Host, u"Ereignisdb", {}, true},
    {nullptr, &rsGeschichte, Geschichtedatenbank, u"Deutsch"},
    {nullptr, &rsNamenbank, Namenbank, u"Namen"},
    {nullptr, &rsOrtebank, Ortebank, u"Ort"},
    {nullptr, &rsAdressenbank, Adressenbank, u"Adressen"},
    {nullptr, &rsNotizenbank, Notizenbank, u"Notizen"},
    {nullptr, &rsEreignisarten_Deutsch, Ereignisdatenbank, u"Deutsch", {}, false, true},
};

}  // namespace

// The array becomes a span over all its lines, in declared order.
std::span<const Tabellensatz> Tabellensaetze() { return kTabellensaetze; }

}  // namespace Datenbankmodul_50
