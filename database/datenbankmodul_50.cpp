#include "database/datenbankmodul_50.h"

namespace Datenbankmodul_50 {

dao::Database aktuelleDatenbank;
QString Datenbankdatei;
QString Datenbankordner;

dao::Database Ereignisdatenbank;
dao::Database Geschichtedatenbank;
dao::Database Namenbank;
dao::Database Ortebank;
dao::Database Adressenbank;
dao::Database Notizenbank;

dao::Recordset rsBaum;
dao::Recordset rsBaum_DS;
dao::Recordset rsBilder;
dao::Recordset rsDaten;
dao::Recordset rsDaten_DS;
dao::Recordset rsDokument;
dao::Recordset rsEreignis;
dao::Recordset rsEreignis_DS;
dao::Recordset rsFamilie;
dao::Recordset rsGalerie;
dao::Recordset rsGalerie_DS;
dao::Recordset rsNamen;
dao::Recordset rsQuellen_DS;
dao::Recordset rsNotiz;
dao::Recordset rsOrt;
dao::Recordset rsStichwort;
dao::Recordset rsStichwort_DS;
dao::Recordset rsEreignisarten;
dao::Recordset rsAdressen;
dao::Recordset rsAdressen_DS;
dao::Recordset rsVersion;
dao::Recordset rsNavigation;
dao::Recordset rsStatus;
dao::Recordset rsEreignisdb;
dao::Recordset rsGeschichte;
dao::Recordset rsNamenbank;
dao::Recordset rsOrtebank;
dao::Recordset rsAdressenbank;
dao::Recordset rsNotizenbank;
dao::Recordset rsEreignisarten_Deutsch;

std::function<void(const QString&, const QString&)> Datenbank_reparieren;
std::function<void(const QString&, const QString&)> Datenbank_komprimieren;

namespace {

using enum Datenbankschema::Database;

const Tabellensatz kTabellensaetze[] = {
    {&rsBaum, Host, u"Baum"},
    {&rsBaum_DS, Host, u"Baum_DS"},
    {&rsBilder, Host, u"Bilder"},
    {&rsDaten, Host, u"Daten"},
    {&rsDaten_DS, Host, u"Daten_DS"},
    {&rsDokument, Host, u"Dokument"},
    {&rsEreignis, Host, u"Ereignis"},
    {&rsEreignis_DS, Host, u"Ereignis_DS"},
    {&rsFamilie, Host, u"Familie"},
    {&rsGalerie, Host, u"Galerie"},
    {&rsGalerie_DS, Host, u"Galerie_DS"},
    {&rsNamen, Host, u"Namen"},
    {&rsQuellen_DS, Host, u"Quellen_DS"},
    {&rsNotiz, Host, u"Referenz", u"Notiz", true},
    {&rsOrt, Host, u"Ort"},
    {&rsStichwort, Host, u"Stichwort"},
    {&rsStichwort_DS, Host, u"Stichwort_DS"},
    {&rsEreignisarten, Ereignisdatenbank, {}},
    {&rsAdressen, Host, u"Adressen"},
    // The host has always passed this name with a blank behind it.
    {&rsAdressen_DS, Host, u"Adressen_DS "},
    {&rsVersion, Host, u"Version"},
    {&rsNavigation, Host, u"Navigation", {}, true, true},
    {&rsStatus, Host, u"Status", {}, true},
    {&rsEreignisdb, Host, u"Ereignisdb", {}, true},
    {&rsGeschichte, Geschichtedatenbank, u"Deutsch"},
    {&rsNamenbank, Namenbank, u"Namen"},
    {&rsOrtebank, Ortebank, u"Ort"},
    {&rsAdressenbank, Adressenbank, u"Adressen"},
    {&rsNotizenbank, Notizenbank, u"Notizen"},
    {&rsEreignisarten_Deutsch, Ereignisdatenbank, u"Deutsch", {}, false, true},
};

}  // namespace

std::span<const Tabellensatz> Tabellensaetze() { return kTabellensaetze; }

}  // namespace Datenbankmodul_50
