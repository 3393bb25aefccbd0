/*
 * Turns the engine's error numbers into descriptions in English or German and throws them as
 * dao::Error. The language is chosen each time a text is built, from the user's language.
 * errorDescription looks a number up in a fixed table and fills the names a caller passes into the
 * text's placeholders. raise builds that text and throws it. raiseForFile takes an error caught
 * while opening a file and raises it again with the file's path, so the message names the file.
 */
#include "platform/dao/error.h"

#include "platform/dao/error_text.h"
#include "platform/system/user_language.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

// One row of the table: an error number with its two wordings. The strings are UTF-16 literals
// with static storage, so the rows hold only pointers and the whole table can be constexpr. A
// number should appear in at most one row, because the lookup stops at the first match.
struct ErrorText {
  // The value from the err namespace that the lookup compares against.
  int number;
  // The text used for every user who is not German. In both wordings |1 and |2 mark where names
  // go.
  const char16_t* english;
  // The text used when os::germanUser() is true. It must have the same placeholders as the English
  // text, because the same names are filled into whichever wording is chosen.
  const char16_t* german;
};

// The engine's descriptions in English and German; |1 and |2 stand for the names a message
// is about.
constexpr ErrorText kErrorTexts[] = {
    {err::Overflow, u"Overflow", u"Überlauf"},
    {err::DivisionByZero, u"Division by zero", u"Division durch Null"},
    {err::ObjectNotSet, u"Object variable not set.", u"Objektvariable nicht festgelegt."},
    {err::ReservedError,
     u"Reserved error (|1); there is no message for this error.",
     u"Reservierter Fehler (|1); für diesen Fehler gibt es keine Meldung."},
    {err::InvalidArgument, u"Invalid argument.", u"Ungültiges Argument."},
    {err::TooManyTransactions,
     u"Could not start transaction; too many transactions already nested.",
     u"Transaktion konnte nicht begonnen werden; es sind bereits zu viele Transaktionen "
     u"verschachtelt."},
    {err::TableExists, u"Table '|1' already exists.", u"Die Tabelle '|1' existiert bereits."},
    {err::IndexNotCurrent,
     u"Operation invalid without a current index.",
     u"Die Operation ist ohne aktuellen Index nicht zulässig."},
    {err::UpdateWithoutEdit,
     u"Update or CancelUpdate without AddNew or Edit.",
     u"Update oder CancelUpdate ohne AddNew oder Edit."},
    {err::NoCurrentRecord, u"No current record.", u"Kein aktueller Datensatz."},
    {err::DuplicateKey,
     u"The changes you requested to the table were not successful because they would create "
     u"duplicate values in the index, primary key, or relationship. Change the data in the field "
     u"or fields that contain duplicate data, remove the index, or redefine the index to permit "
     u"duplicate entries and try again.",
     u"Die Änderungen an der Tabelle wurden nicht ausgeführt, weil sie im Index, im "
     u"Primärschlüssel oder in der Beziehung doppelte Werte erzeugen würden. Ändern Sie die "
     u"Daten in den Feldern, die doppelte Daten enthalten, entfernen Sie den Index, oder "
     u"definieren Sie ihn so neu, dass er doppelte Einträge zulässt, und versuchen Sie es "
     u"erneut."},
    {err::FileNotFound, u"Could not find file '|1'.", u"Die Datei '|1' wurde nicht gefunden."},
    {err::DiskFull, u"Not enough space on disk.", u"Nicht genügend Speicherplatz auf dem Datenträger."},
    {err::ReadOnly,
     u"Cannot update. Database or object is read-only.",
     u"Aktualisieren nicht möglich. Die Datenbank oder das Objekt ist schreibgeschützt."},
    {err::CommitWithoutBegin,
     u"You tried to commit or rollback a transaction without first beginning a transaction.",
     u"Sie haben versucht, eine Transaktion abzuschließen oder zurückzunehmen, ohne sie "
     u"begonnen zu haben."},
    {err::DiskError, u"Disk or network error.", u"Datenträger- oder Netzwerkfehler."},
    {err::InvalidPath,
     u"'|1' is not a valid path. Make sure that the path name is spelled correctly and that you "
     u"are connected to the server on which the file resides.",
     u"'|1' ist kein gültiger Pfad. Prüfen Sie, ob der Pfadname richtig geschrieben ist und ob "
     u"eine Verbindung zu dem Server besteht, auf dem sich die Datei befindet."},
    {err::CannotOpenDatabase,
     u"Cannot open database '|1'. It may not be a database that your application recognizes, or "
     u"the file may be corrupt.",
     u"Die Datenbank '|1' kann nicht geöffnet werden. Sie ist vielleicht keine Datenbank, die "
     u"Ihre Anwendung kennt, oder die Datei ist beschädigt."},
    {err::CannotOpenFile,
     u"The database engine cannot open the file '|1'. It is already opened exclusively by "
     u"another user, or you need permission to view its data.",
     u"Das Datenbankmodul kann die Datei '|1' nicht öffnen. Sie ist bereits von einem anderen "
     u"Benutzer exklusiv geöffnet, oder Ihnen fehlt die Berechtigung, ihre Daten anzuzeigen."},
    {err::NullInIndex,
     u"Index or primary key cannot contain a Null value.",
     u"Ein Index oder Primärschlüssel darf keinen Nullwert enthalten."},
    {err::TooFewParameters, u"Too few parameters. Expected |1.", u"Zu wenige Parameter. Erwartet: |1."},
    {err::CannotExecuteSelect,
     u"Cannot execute a select query.",
     u"Eine Auswahlabfrage kann nicht ausgeführt werden."},
    {err::UnknownName,
     u"The database engine does not recognize '|1' as a valid field name or expression.",
     u"Das Datenbankmodul erkennt '|1' nicht als gültigen Feldnamen oder Ausdruck."},
    {err::SyntaxErrorInExpression,
     u"Syntax error (|1) in query expression '|2'.",
     u"Syntaxfehler (|1) im Abfrageausdruck '|2'."},
    {err::SyntaxErrorInCriteria, u"Syntax error (|1) in expression.", u"Syntaxfehler (|1) im Ausdruck."},
    {err::TableNotFound,
     u"The database engine cannot find the input table or query '|1'. Make sure it exists and "
     u"that its name is spelled correctly.",
     u"Das Datenbankmodul findet die Eingabetabelle oder -abfrage '|1' nicht. Prüfen Sie, ob "
     u"sie existiert und ob ihr Name richtig geschrieben ist."},
    {err::AmbiguousField,
     u"The specified field '|1' could refer to more than one table listed in the FROM clause of "
     u"your SQL statement.",
     u"Das angegebene Feld '|1' könnte sich auf mehr als eine der Tabellen beziehen, die in der "
     u"FROM-Klausel Ihrer SQL-Anweisung stehen."},
    {err::UndefinedFunction,
     u"Undefined function '|1' in expression.",
     u"Undefinierte Funktion '|1' im Ausdruck."},
    {err::InvalidName,
     u"'|1' is not a valid name. Make sure that it does not include invalid characters or "
     u"punctuation and that it is not too long.",
     u"'|1' ist kein gültiger Name. Prüfen Sie, ob er ungültige Zeichen oder Satzzeichen "
     u"enthält oder zu lang ist."},
    {err::UnknownInsertField,
     u"The INSERT INTO statement contains the following unknown field name: '|1'. Make sure you "
     u"have typed the name correctly, and try the operation again.",
     u"Die INSERT INTO-Anweisung enthält den folgenden unbekannten Feldnamen: '|1'. Prüfen Sie, "
     u"ob Sie den Namen richtig eingegeben haben, und wiederholen Sie den Vorgang."},
    {err::DeleteWithoutTable,
     u"Specify the table containing the records you want to delete.",
     u"Geben Sie die Tabelle an, die die zu löschenden Datensätze enthält."},
    {err::InvalidStatement,
     u"Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.",
     u"Ungültige SQL-Anweisung; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' oder 'UPDATE' "
     u"erwartet."},
    {err::SyntaxErrorInFrom, u"Syntax error in FROM clause.", u"Syntaxfehler in der FROM-Klausel."},
    {err::SyntaxErrorInInsert,
     u"Syntax error in INSERT INTO statement.",
     u"Syntaxfehler in der INSERT INTO-Anweisung."},
    {err::SyntaxErrorInOrderBy,
     u"Syntax error in ORDER BY clause.",
     u"Syntaxfehler in der ORDER BY-Klausel."},
    {err::SyntaxErrorInSelect,
     u"The SELECT statement includes a reserved word or an argument name that is misspelled or "
     u"missing, or the punctuation is incorrect.",
     u"Die SELECT-Anweisung enthält ein reserviertes Wort oder einen Argumentnamen, der falsch "
     u"geschrieben ist oder fehlt, oder die Zeichensetzung ist falsch."},
    {err::SyntaxErrorInUpdate,
     u"Syntax error in UPDATE statement.",
     u"Syntaxfehler in der UPDATE-Anweisung."},
    {err::TrailingCharacters,
     u"Characters found after end of SQL statement.",
     u"Zeichen nach dem Ende der SQL-Anweisung gefunden."},
    {err::FieldTooSmall,
     u"The field is too small to accept the amount of data you attempted to add. Try inserting "
     u"or pasting less data.",
     u"Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten. Fügen Sie weniger "
     u"Daten ein."},
    {err::FieldNotUpdatable, u"Field cannot be updated.", u"Das Feld kann nicht aktualisiert werden."},
    {err::RecordDeleted, u"Record is deleted.", u"Der Datensatz ist gelöscht."},
    {err::FieldDefinedTwice,
     u"Cannot define field more than once.",
     u"Ein Feld kann nicht mehr als einmal definiert werden."},
    {err::DatabaseExists, u"Database already exists.", u"Die Datenbank existiert bereits."},
    {err::TableInUse,
     u"The database engine could not lock table '|1' because it is already in use by another "
     u"person or process.",
     u"Das Datenbankmodul konnte die Tabelle '|1' nicht sperren, weil sie bereits von einer "
     u"anderen Person oder einem anderen Prozess verwendet wird."},
    {err::InvalidOperation, u"Invalid operation.", u"Ungültige Operation."},
    {err::OperationNotSupported,
     u"Operation is not supported for this type of object.",
     u"Die Operation wird für diese Art von Objekt nicht unterstützt."},
    {err::InvalidFieldType, u"Invalid field data type.", u"Ungültiger Felddatentyp."},
    {err::Locked,
     u"Could not update; currently locked by another session on this machine.",
     u"Aktualisieren nicht möglich; derzeit von einer anderen Sitzung auf diesem Computer "
     u"gesperrt."},
    {err::NoFieldDefined,
     u"No field defined--cannot append TableDef or Index.",
     u"Kein Feld definiert - TableDef oder Index kann nicht angefügt werden."},
    {err::ItemNotFound,
     u"Item not found in this collection.",
     u"Element in dieser Auflistung nicht gefunden."},
    {err::FieldInIndex,
     u"Cannot delete a field that is part of an index or is needed by the system.",
     u"Ein Feld, das zu einem Index gehört oder vom System benötigt wird, kann nicht gelöscht "
     u"werden."},
    {err::PrimaryKeyExists, u"Primary key already exists.", u"Der Primärschlüssel existiert bereits."},
    {err::IndexExists, u"Index already exists.", u"Der Index existiert bereits."},
    {err::ZeroLengthText,
     u"Field '|1' cannot be a zero-length string.",
     u"Das Feld '|1' darf keine leere Zeichenfolge sein."},
    {err::UnrecognizedFormat, u"Unrecognized database format '|1'.", u"Unbekanntes Datenbankformat '|1'."},
    {err::ValueCountMismatch,
     u"Number of query values and destination fields are not the same.",
     u"Die Anzahl der Abfragewerte und der Zielfelder ist nicht gleich."},
    {err::NumericOverflow, u"Numeric field overflow.", u"Überlauf im numerischen Feld."},
    {err::FileInUse,
     u"You attempted to open a database that is already opened exclusively by another user or "
     u"program: '|1'. Try again when the database is available.",
     u"Sie wollten eine Datenbank öffnen, die bereits von einem anderen Benutzer oder Programm "
     u"exklusiv geöffnet ist: '|1'. Versuchen Sie es erneut, wenn die Datenbank verfügbar ist."},
    {err::QueryTooComplex, u"Query is too complex.", u"Die Abfrage ist zu komplex."},
    {err::NameExists,
     u"Cannot append. An object with that name already exists in the collection.",
     u"Anfügen nicht möglich. Ein Objekt mit diesem Namen ist in der Auflistung bereits "
     u"vorhanden."},
    {err::ObjectInvalid,
     u"Object invalid or no longer set.",
     u"Das Objekt ist ungültig oder nicht mehr festgelegt."},
    {err::ConversionError, u"Data type conversion error.", u"Fehler bei der Umwandlung des Datentyps."},
    {err::TypeMismatch,
     u"Data type mismatch in criteria expression.",
     u"Datentypen im Kriterienausdruck unverträglich."},
    {err::TransactionUndone,
     u"The transaction cannot be committed: the engine undid it after an error (a full disk or a "
     u"failed write), and none of its changes were saved.",
     u"Die Transaktion kann nicht abgeschlossen werden: Das Datenbankmodul hat sie nach einem "
     u"Fehler (Datenträger voll oder Schreibfehler) zurückgenommen, keine ihrer Änderungen wurde "
     u"gespeichert."},
};

}  // namespace

// Searches the table for the number, picks the wording for the user's language, then replaces |1,
// |2, … with the names in order. A name without a matching placeholder is ignored. A placeholder
// without a name stays in the text as it is, for example "|1". Every occurrence of a placeholder
// is replaced, not just the first.
QString errorDescription(int number, std::initializer_list<QString> names) {
  // A linear search over the roughly sixty rows. When no row matches it returns the end pointer,
  // which the caller checks before dereferencing.
  const auto find = [](int wanted) {
    return std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                        [wanted](const ErrorText& e) { return e.number == wanted; });
  };
  // Reads the language on every call rather than once. A change in the user's language therefore
  // shows in the next message, and any language other than German gets English.
  const auto wording = [](const ErrorText& e) {
    return QString::fromUtf16(os::germanUser() ? e.german : e.english);
  };
  // The result is the end pointer when the number has no row.
  const auto* it = find(number);
  // For a number without a row, the ReservedError text is used with the number itself in |1. For
  // example, 3999 gives "Reserved error (3999); there is no message for this error." Dereferencing
  // the second lookup needs ReservedError to stay in the table. Because |1 is already filled here,
  // a first name passed for an unknown number does not appear in the text.
  QString text = it != std::end(kErrorTexts)
                     ? wording(*it)
                     : wording(*find(err::ReservedError)).replace(u"|1"_s, QString::number(number));
  // Names are numbered from 1, matching the placeholders. For example, SyntaxErrorInExpression
  // with {"missing operator", "a b"} gives "Syntax error (missing operator) in query expression 'a
  // b'."
  int i = 1;
  for (const QString& name : names) text.replace(u'|' + QString::number(i++), name);
  return text;
}

// Always throws and never returns. The error carries both the number, for callers that test it,
// and the finished description.
void raise(int number, std::initializer_list<QString> names) {
  throw Error(number, errorDescription(number, names));
}

// Used when an error comes up while a file is being opened. It rebuilds the message so that it
// names the path, and it never returns normally.
void raiseForFile(const Error& e, const QString& path) {
  switch (e.number()) {
    // A lock (3260) is raised as 3356 (FileInUse), the same number as a file in use. Callers that
    // check whether a file is busy can then test that one number.
    case err::Locked:
    // No break is needed after this case, because raise always throws.
    case err::FileInUse: raise(err::FileInUse, {path});
    // These three keep their own number. Only their |1 changes, to the path that was opened.
    case err::UnrecognizedFormat:
    case err::CannotOpenDatabase:
    case err::CannotOpenFile: raise(e.number(), {path});
    // Every other error goes on with its number and text unchanged. Since e is a const
    // dao::Error&, a copy of type dao::Error is thrown.
    default: throw e;
  }
}

}  // namespace dao
