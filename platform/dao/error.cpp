#include "platform/dao/error.h"

#include "platform/dao/error_text.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

struct ErrorText {
  int number;
  const char16_t* text;
};

// The engine's descriptions; |1 and |2 stand for the names a message is about.
constexpr ErrorText kErrorTexts[] = {
    {err::Overflow, u"Overflow"},
    {err::DivisionByZero, u"Division by zero"},
    {err::ObjectNotSet, u"Object variable not set."},
    {err::ReservedError, u"Reserved error (|1); there is no message for this error."},
    {err::InvalidArgument, u"Invalid argument."},
    {err::TooManyTransactions, u"Could not start transaction; too many transactions already nested."},
    {err::TableExists, u"Table '|1' already exists."},
    {err::IndexNotCurrent, u"Operation invalid without a current index."},
    {err::UpdateWithoutEdit, u"Update or CancelUpdate without AddNew or Edit."},
    {err::NoCurrentRecord, u"No current record."},
    {err::DuplicateKey,
     u"The changes you requested to the table were not successful because they would create "
     u"duplicate values in the index, primary key, or relationship. Change the data in the field "
     u"or fields that contain duplicate data, remove the index, or redefine the index to permit "
     u"duplicate entries and try again."},
    {err::FileNotFound, u"Could not find file '|1'."},
    {err::DiskFull, u"Not enough space on disk."},
    {err::ReadOnly, u"Cannot update. Database or object is read-only."},
    {err::CommitWithoutBegin, u"You tried to commit or rollback a transaction without first beginning a transaction."},
    {err::DiskError, u"Disk or network error."},
    {err::InvalidPath,
     u"'|1' is not a valid path. Make sure that the path name is spelled correctly and that you "
     u"are connected to the server on which the file resides."},
    {err::CannotOpenDatabase,
     u"Cannot open database '|1'. It may not be a database that your application recognizes, or "
     u"the file may be corrupt."},
    {err::CannotOpenFile,
     u"The database engine cannot open the file '|1'. It is already opened exclusively by "
     u"another user, or you need permission to view its data."},
    {err::NullInIndex, u"Index or primary key cannot contain a Null value."},
    {err::TooFewParameters, u"Too few parameters. Expected |1."},
    {err::CannotExecuteSelect, u"Cannot execute a select query."},
    {err::UnknownName, u"The database engine does not recognize '|1' as a valid field name or expression."},
    {err::SyntaxErrorInExpression, u"Syntax error (|1) in query expression '|2'."},
    {err::SyntaxErrorInCriteria, u"Syntax error (|1) in expression."},
    {err::TableNotFound,
     u"The database engine cannot find the input table or query '|1'. Make sure it exists and "
     u"that its name is spelled correctly."},
    {err::AmbiguousField,
     u"The specified field '|1' could refer to more than one table listed in the FROM clause of "
     u"your SQL statement."},
    {err::UndefinedFunction, u"Undefined function '|1' in expression."},
    {err::InvalidName, u"'|1' is not a valid name. Make sure that it does not include invalid characters or punctuation and that it is not too long."},
    {err::UnknownInsertField,
     u"The INSERT INTO statement contains the following unknown field name: '|1'. Make sure you "
     u"have typed the name correctly, and try the operation again."},
    {err::DeleteWithoutTable, u"Specify the table containing the records you want to delete."},
    {err::InvalidStatement, u"Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
    {err::SyntaxErrorInFrom, u"Syntax error in FROM clause."},
    {err::SyntaxErrorInInsert, u"Syntax error in INSERT INTO statement."},
    {err::SyntaxErrorInOrderBy, u"Syntax error in ORDER BY clause."},
    {err::SyntaxErrorInSelect,
     u"The SELECT statement includes a reserved word or an argument name that is misspelled or "
     u"missing, or the punctuation is incorrect."},
    {err::SyntaxErrorInUpdate, u"Syntax error in UPDATE statement."},
    {err::TrailingCharacters, u"Characters found after end of SQL statement."},
    {err::FieldTooSmall,
     u"The field is too small to accept the amount of data you attempted to add. Try inserting "
     u"or pasting less data."},
    {err::FieldNotUpdatable, u"Field cannot be updated."},
    {err::RecordDeleted, u"Record is deleted."},
    {err::FieldDefinedTwice, u"Cannot define field more than once."},
    {err::DatabaseExists, u"Database already exists."},
    {err::TableInUse,
     u"The database engine could not lock table '|1' because it is already in use by another "
     u"person or process."},
    {err::InvalidOperation, u"Invalid operation."},
    {err::OperationNotSupported, u"Operation is not supported for this type of object."},
    {err::InvalidFieldType, u"Invalid field data type."},
    {err::Locked, u"Could not update; currently locked by another session on this machine."},
    {err::NoFieldDefined, u"No field defined--cannot append TableDef or Index."},
    {err::ItemNotFound, u"Item not found in this collection."},
    {err::FieldInIndex, u"Cannot delete a field that is part of an index or is needed by the system."},
    {err::PrimaryKeyExists, u"Primary key already exists."},
    {err::IndexExists, u"Index already exists."},
    {err::ZeroLengthText, u"Field '|1' cannot be a zero-length string."},
    {err::UnrecognizedFormat, u"Unrecognized database format '|1'."},
    {err::ValueCountMismatch, u"Number of query values and destination fields are not the same."},
    {err::NumericOverflow, u"Numeric field overflow."},
    {err::FileInUse,
     u"You attempted to open a database that is already opened exclusively by another user or "
     u"program: '|1'. Try again when the database is available."},
    {err::QueryTooComplex, u"Query is too complex."},
    {err::NameExists, u"Cannot append. An object with that name already exists in the collection."},
    {err::ObjectInvalid, u"Object invalid or no longer set."},
    {err::ConversionError, u"Data type conversion error."},
    {err::TypeMismatch, u"Data type mismatch in criteria expression."},
};

}  // namespace

QString errorDescription(int number, std::initializer_list<QString> names) {
  const auto* it = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                [number](const ErrorText& e) { return e.number == number; });
  QString text = it != std::end(kErrorTexts)
                     ? QString::fromUtf16(it->text)
                     : QString::fromUtf16(kErrorTexts[1].text).replace(u"|1"_s, QString::number(number));
  int i = 1;
  for (const QString& name : names) text.replace(u'|' + QString::number(i++), name);
  return text;
}

void raise(int number, std::initializer_list<QString> names) {
  throw Error(number, errorDescription(number, names));
}

void raiseForFile(const Error& e, const QString& path) {
  switch (e.number()) {
    case err::Locked:
    case err::FileInUse: raise(err::FileInUse, {path});
    case err::UnrecognizedFormat:
    case err::CannotOpenDatabase:
    case err::CannotOpenFile: raise(e.number(), {path});
    default: throw e;
  }
}

}  // namespace dao
