#pragma once
// The wizard ("sevWizard") and its pages ("sevWizardPage"). A header above the pages shows the
// current page's title and description, or the wizard's defaults where the page has none, and
// a picture at its right; the buttons Help, Back, Next, Finish and Cancel lie below the pages.
// Back and Next move one page and raise PageChange(old, new) once the new page shows; while
// the wizard's form is busy (forms::BusyGuard) they do nothing.
//
// The finish button shows on the last page, in the place of Next, unless FinishOnEveryPage
// shows it beside Next on every page. Entering a page enables Next again, so a page-change
// handler decides afresh whether the user may go on; the other buttons keep what code set.
// Pages are numbered from 1 in the order they are made.

#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/picture.h"

#include <QList>
#include <QPointer>
#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace controls {

class WizardPage;

class Wizard : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString HeaderTitleDefault READ HeaderTitleDefault WRITE setHeaderTitleDefault)
  Q_PROPERTY(QString HeaderDescrDefault READ HeaderDescrDefault WRITE setHeaderDescrDefault)
  Q_PROPERTY(double HeaderHeight READ HeaderHeight WRITE setHeaderHeight)
  Q_PROPERTY(QString HelpBtnText READ HelpBtnText WRITE setHelpBtnText)
  Q_PROPERTY(QString BackBtnText READ BackBtnText WRITE setBackBtnText)
  Q_PROPERTY(QString NextBtnText READ NextBtnText WRITE setNextBtnText)
  Q_PROPERTY(QString FinishBtnText READ FinishBtnText WRITE setFinishBtnText)
  Q_PROPERTY(QString CancelBtnText READ CancelBtnText WRITE setCancelBtnText)
  Q_PROPERTY(bool HelpEnabled READ HelpEnabled WRITE setHelpEnabled)
  Q_PROPERTY(bool BackEnabled READ BackEnabled WRITE setBackEnabled)
  Q_PROPERTY(bool NextEnabled READ NextEnabled WRITE setNextEnabled)
  Q_PROPERTY(bool FinishEnabled READ FinishEnabled WRITE setFinishEnabled)
  Q_PROPERTY(bool CancelEnabled READ CancelEnabled WRITE setCancelEnabled)
  Q_PROPERTY(bool HelpVisible READ HelpVisible WRITE setHelpVisible)
  Q_PROPERTY(bool BackVisible READ BackVisible WRITE setBackVisible)
  Q_PROPERTY(bool NextVisible READ NextVisible WRITE setNextVisible)
  Q_PROPERTY(bool FinishVisible READ FinishVisible WRITE setFinishVisible)
  Q_PROPERTY(bool CancelVisible READ CancelVisible WRITE setCancelVisible)
  Q_PROPERTY(bool FinishOnEveryPage READ FinishOnEveryPage WRITE setFinishOnEveryPage)
  Q_PROPERTY(int CurrentPage READ CurrentPage WRITE setCurrentPage)
  Q_PROPERTY(int PageCount READ PageCount)

 public:
  // The buttons in the order they stand, left to right.
  enum class Button { Help, Back, Next, Finish, Cancel };

  Wizard(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevWizard"); }
  QWidget* childArea() const override;

  QString HeaderTitleDefault() const { return titleDefault_; }
  void setHeaderTitleDefault(const QString& text);
  QString HeaderDescrDefault() const { return descrDefault_; }
  void setHeaderDescrDefault(const QString& text);
  double HeaderHeight() const;  // twips
  void setHeaderHeight(double twips);
  // Shown at the header's right, made smaller to fit it, never larger.
  const forms::Picture& Picture() const { return picture_; }
  void setPicture(const forms::Picture& picture);

  QString buttonText(Button button) const;
  void setButtonText(Button button, const QString& text);
  bool buttonEnabled(Button button) const { return state(button).enabled; }
  void setButtonEnabled(Button button, bool on);
  bool buttonVisible(Button button) const { return state(button).visible; }
  void setButtonVisible(Button button, bool on);
  // The button's own widget, for tests and for the window's keyboard focus.
  QPushButton* buttonWidget(Button button) const { return state(button).widget; }

  QString HelpBtnText() const { return buttonText(Button::Help); }
  void setHelpBtnText(const QString& t) { setButtonText(Button::Help, t); }
  QString BackBtnText() const { return buttonText(Button::Back); }
  void setBackBtnText(const QString& t) { setButtonText(Button::Back, t); }
  QString NextBtnText() const { return buttonText(Button::Next); }
  void setNextBtnText(const QString& t) { setButtonText(Button::Next, t); }
  QString FinishBtnText() const { return buttonText(Button::Finish); }
  void setFinishBtnText(const QString& t) { setButtonText(Button::Finish, t); }
  QString CancelBtnText() const { return buttonText(Button::Cancel); }
  void setCancelBtnText(const QString& t) { setButtonText(Button::Cancel, t); }

  bool HelpEnabled() const { return buttonEnabled(Button::Help); }
  void setHelpEnabled(bool on) { setButtonEnabled(Button::Help, on); }
  bool BackEnabled() const { return buttonEnabled(Button::Back); }
  void setBackEnabled(bool on) { setButtonEnabled(Button::Back, on); }
  bool NextEnabled() const { return buttonEnabled(Button::Next); }
  void setNextEnabled(bool on) { setButtonEnabled(Button::Next, on); }
  bool FinishEnabled() const { return buttonEnabled(Button::Finish); }
  void setFinishEnabled(bool on) { setButtonEnabled(Button::Finish, on); }
  bool CancelEnabled() const { return buttonEnabled(Button::Cancel); }
  void setCancelEnabled(bool on) { setButtonEnabled(Button::Cancel, on); }

  bool HelpVisible() const { return buttonVisible(Button::Help); }
  void setHelpVisible(bool on) { setButtonVisible(Button::Help, on); }
  bool BackVisible() const { return buttonVisible(Button::Back); }
  void setBackVisible(bool on) { setButtonVisible(Button::Back, on); }
  bool NextVisible() const { return buttonVisible(Button::Next); }
  void setNextVisible(bool on) { setButtonVisible(Button::Next, on); }
  bool FinishVisible() const { return buttonVisible(Button::Finish); }
  void setFinishVisible(bool on) { setButtonVisible(Button::Finish, on); }
  bool CancelVisible() const { return buttonVisible(Button::Cancel); }
  void setCancelVisible(bool on) { setButtonVisible(Button::Cancel, on); }

  bool FinishOnEveryPage() const { return finishOnEveryPage_; }
  void setFinishOnEveryPage(bool on);

  // 1 to PageCount (0 while there is no page). Setting another page shows it and raises
  // PageChange; a number outside the pages is error 5.
  int CurrentPage() const { return current_; }
  void setCurrentPage(int page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  WizardPage& page(int number) const;  // from 1; error 9 outside the pages

  // The header's window, for tests.
  QWidget* header() const { return header_; }
  // The header's texts as they show now.
  QString shownTitle() const;
  QString shownDescription() const;

  forms::Event<> HelpClick;
  forms::Event<> FinishClick;
  forms::Event<> CancelClick;
  forms::Event<int, int> PageChange;  // old page, new page

 private:
  friend class WizardPage;
  struct ButtonState {
    QPushButton* widget = nullptr;
    bool enabled = true;
    bool visible = true;
  };

  const ButtonState& state(Button button) const { return buttons_[static_cast<int>(button)]; }
  ButtonState& state(Button button) { return buttons_[static_cast<int>(button)]; }
  void addPage(WizardPage& page);
  void removePage(WizardPage& page);
  void pressed(Button button);  // the user's click
  void showHeader();
  void showButtons();
  bool onLastPage() const { return current_ > 0 && current_ == PageCount(); }

  QWidget* header_;
  QLabel* title_;
  QLabel* description_;
  QLabel* pictureLabel_;
  QStackedWidget* stack_;
  std::array<ButtonState, 5> buttons_;
  QList<WizardPage*> pages_;
  QString titleDefault_;
  QString descrDefault_;
  forms::Picture picture_;
  bool finishOnEveryPage_ = false;
  int current_ = 0;
};

// A page of a wizard; made with its wizard as parent. Its controls are placed relative to the
// page's top left corner, below the header.
class WizardPage : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString HeaderTitle READ HeaderTitle WRITE setHeaderTitle)
  Q_PROPERTY(QString HeaderDescr READ HeaderDescr WRITE setHeaderDescr)

 public:
  // Error 5 when the parent is no wizard.
  WizardPage(forms::Parent parent, const QString& name, int index = -1);
  ~WizardPage() override;
  QString typeName() const override { return QStringLiteral("sevWizardPage"); }
  QWidget* childArea() const override { return widget(); }

  QString HeaderTitle() const { return title_; }
  void setHeaderTitle(const QString& text);
  QString HeaderDescr() const { return descr_; }
  void setHeaderDescr(const QString& text);

 private:
  QPointer<Wizard> wizard_;
  QString title_;
  QString descr_;
};

}  // namespace controls
