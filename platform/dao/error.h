#pragma once
// Every failure of the engine is a run-time error that carries the host engine's error number
// and its description, so callers can test the numbers the host tests (3021 no current
// record, 3356 the file is in use elsewhere, ...).

#include "platform/system/error.h"

#include <QString>

namespace dao {

class Error : public os::Error {
 public:
  Error(int number, const QString& description) : os::Error(number, description) {}
  const QString& description() const noexcept { return text(); }
};

// The error numbers the layer raises. The descriptions live in error.cpp.
namespace err {
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int ObjectNotSet = 91;
inline constexpr int ReservedError = 3000;
inline constexpr int InvalidArgument = 3001;
inline constexpr int TooManyTransactions = 3003;
inline constexpr int TableExists = 3010;
inline constexpr int IndexNotCurrent = 3019;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;
inline constexpr int CommitWithoutBegin = 3034;
inline constexpr int DiskError = 3043;
inline constexpr int InvalidPath = 3044;
inline constexpr int CannotOpenDatabase = 3049;
inline constexpr int CannotOpenFile = 3051;
inline constexpr int NullInIndex = 3058;
inline constexpr int TooFewParameters = 3061;
inline constexpr int CannotExecuteSelect = 3065;
inline constexpr int UnknownName = 3070;
inline constexpr int SyntaxErrorInExpression = 3075;
inline constexpr int SyntaxErrorInCriteria = 3077;
inline constexpr int TableNotFound = 3078;
inline constexpr int AmbiguousField = 3079;
inline constexpr int UndefinedFunction = 3085;
inline constexpr int InvalidName = 3125;
inline constexpr int UnknownInsertField = 3127;
inline constexpr int DeleteWithoutTable = 3128;
inline constexpr int InvalidStatement = 3129;
inline constexpr int SyntaxErrorInFrom = 3131;
inline constexpr int SyntaxErrorInInsert = 3134;
inline constexpr int SyntaxErrorInOrderBy = 3138;
inline constexpr int SyntaxErrorInSelect = 3141;
inline constexpr int TrailingCharacters = 3142;
inline constexpr int SyntaxErrorInUpdate = 3144;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int FieldNotUpdatable = 3164;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int DatabaseExists = 3204;
inline constexpr int TableInUse = 3211;
inline constexpr int InvalidOperation = 3219;
inline constexpr int OperationNotSupported = 3251;
inline constexpr int InvalidFieldType = 3259;
inline constexpr int Locked = 3260;
inline constexpr int NoFieldDefined = 3264;
inline constexpr int ItemNotFound = 3265;
inline constexpr int FieldInIndex = 3280;
inline constexpr int PrimaryKeyExists = 3283;
inline constexpr int IndexExists = 3284;
inline constexpr int ZeroLengthText = 3315;
inline constexpr int ValueCountMismatch = 3346;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int NumericOverflow = 3349;
inline constexpr int FileInUse = 3356;
inline constexpr int QueryTooComplex = 3360;
inline constexpr int NameExists = 3367;
inline constexpr int ObjectInvalid = 3420;
inline constexpr int ConversionError = 3421;
inline constexpr int TypeMismatch = 3464;
// Numbers of our own, above the engine's: each has its text in the host kit's catalogue too.
inline constexpr int TransactionUndone = 90300;
}  // namespace err

}  // namespace dao
