#pragma once
// A document on the screen: a Qt text widget showing the paragraphs, runs, fonts, colours,
// alignment, indents, bullets and tabs of a Document, and handing the user's selections and
// edits back in Text's positions. Qt counts its paragraph and line separators one, Text counts
// their CR LF two; the view translates both ways. Qt never edits the shown text itself: every
// edit goes to the owner as a replacement, and the view follows the document it gets back.

#include "platform/richtext/document.h"

#include <QTextEdit>
#include <functional>
#include <vector>

namespace richtext {

class View : public QTextEdit {
 public:
  explicit View(QWidget* parent = nullptr);

  // Shows the document: at once while the view is on the screen, else when it appears, so a
  // box filled and edited by code alone builds nothing. Only the paragraphs that differ from
  // the ones shown are built again.
  void display(const Document& document);
  // The selection in Text's positions; taking it is not reported back.
  void select(int start, int length);
  // Locked: selecting and copying work, typing, deleting and pasting do not.
  void setLocked(bool locked);
  bool isLocked() const { return locked_; }

  // A selection made by the user.
  std::function<void(int start, int length)> selected;
  // The user's edit: the part of Text to replace and the plain text to put in its place.
  std::function<void(int start, int length, const QString& text)> edited;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A double-click selects the word at the text's word boundaries.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Tab types a tab in an editable view instead of leaving it.
  bool focusNextPrevChild(bool next) override;

 private:
  // A paragraph as Text counts it: its length without the CR LF, and the Qt offsets of its
  // line breaks, each one character in Qt and two in Text.
  struct Extent {
    int units = 0;
    QList<int> breaks;
  };

  void build();
  void showSelection();
  void reportSelection();
  void narrowToWord(const QPoint& point);
  bool editByKey(QKeyEvent* event);
  void edit(int start, int length, const QString& text);
  int textPosition(int qtPosition) const;
  int qtPosition(int textPosition) const;
  int pixels(int twips) const;

  Document wanted_;                // the document to show
  Document shown_;                 // the one the widget holds
  bool built_ = false;             // whether the widget holds shown_
  bool stale_ = false;             // wanted_ differs from shown_
  std::vector<Extent> extents_;    // one per paragraph of shown_
  std::vector<int> starts_;        // each paragraph's position in Text
  int selStart_ = 0;
  int selLength_ = 0;
  bool locked_ = false;
  bool building_ = false;          // cursor moves of our own are no selection of the user's
};

}  // namespace richtext
