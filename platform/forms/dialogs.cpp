/*
 * Turns the platform's numeric message-box style into a MessageBoxRequest and sends MsgBox and
 * InputBox through whichever Dialogs seam is current. The seam pointer lives in a function-local
 * static that setDialogs swaps. When that pointer is null, dialogs() falls back to one QtDialogs
 * object built on its first call. MsgBox and InputBox fill an empty title with the application's
 * name before the request reaches the seam.
 */
#include "platform/forms/dialogs.h"

#include "platform/forms/qt_dialogs.h"

#include <QCoreApplication>

namespace forms {
namespace {

// Kept in a function-local static so it is null before any caller reaches it. It is returned by
// reference so setDialogs can swap it in place.
Dialogs*& installed() {
  static Dialogs* seam = nullptr;
  return seam;
}

// Masks that split a style into its button set (the low three bits), its icon (16 to 112) and its
// default button (256 and 512).
constexpr int kButtonBits = 0x7;
constexpr int kIconBits = 0x70;
constexpr int kDefaultButtonBits = 0x300;

}  // namespace

QList<int> buttonCodes(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {kOK};
    case MsgButtons::OKCancel: return {kOK, kCancel};
    case MsgButtons::AbortRetryIgnore: return {kAbort, kRetry, kIgnore};
    case MsgButtons::YesNoCancel: return {kYes, kNo, kCancel};
    case MsgButtons::YesNo: return {kYes, kNo};
    case MsgButtons::RetryCancel: return {kRetry, kCancel};
    case MsgButtons::CancelTryContinue: return {kCancel, kTryAgain, kContinue};
  }
  // Reached only for a value outside the enumerators, such as one cast from an out-of-range
  // integer.
  return {kOK};
}

MessageBoxRequest MessageBoxRequest::fromStyle(const QString& prompt, int style,
                                               const QString& title) {
  MessageBoxRequest request;
  request.prompt = prompt;
  request.title = title;
  int buttons = style & kButtonBits;
  // The mask allows 0 to 7, and 7 is the only value beyond CancelTryContinue, so it falls back to
  // OK.
  request.buttons = buttons <= static_cast<int>(MsgButtons::CancelTryContinue)
                        ? static_cast<MsgButtons>(buttons)
                        : MsgButtons::OK;
  // Only the exact icon values count; 80, 96 and 112 show no icon.
  switch (style & kIconBits) {
    case 16: request.icon = MsgIcon::Critical; break;
    case 32: request.icon = MsgIcon::Question; break;
    case 48: request.icon = MsgIcon::Exclamation; break;
    case 64: request.icon = MsgIcon::Information; break;
    default: request.icon = MsgIcon::None; break;
  }
  // Example: style 4 + 32 + 256 = 292 gives YesNo, Question and default (256 >> 8) + 1 = 2, the No
  // button. A default beyond the set's button count, such as 3 for YesNo or 4 from 768, drops back
  // to 1.
  int defaultButton = ((style & kDefaultButtonBits) >> 8) + 1;
  request.defaultButton =
      defaultButton <= buttonCodes(request.buttons).size() ? defaultButton : 1;
  return request;
}

Dialogs& dialogs() {
  static QtDialogs qtDialogs;
  // An installed seam wins, but the Qt dialogs are still built on the first call.
  return installed() ? *installed() : qtDialogs;
}

// std::exchange hands back the previous seam so the caller can restore it later.
Dialogs* setDialogs(Dialogs* seam) { return std::exchange(installed(), seam); }

int MsgBox(const QString& prompt, int style, const QString& title) {
  QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
  // Only the pressed button's code is returned; the answer's check box state is dropped.
  return dialogs().messageBox(MessageBoxRequest::fromStyle(prompt, style, shownTitle)).button;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
  // Cancel and an empty entry both come back as an empty string.
  return dialogs().inputBox({prompt, shownTitle, defaultText}).value_or(QString());
}

}  // namespace forms
