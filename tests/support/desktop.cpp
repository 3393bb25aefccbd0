#include "tests/support/desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace testing_support {

QString xdotool(const QStringList& arguments, int* status) {
  QProcess tool;
  tool.start(u"xdotool"_s, arguments);
  tool.waitForFinished(10000);
  if (status) *status = tool.exitCode();
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool programmStarten(QProcess& programm, const QString& pfad) {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
  umgebung.insert(u"LC_ALL"_s, u"de_DE.UTF-8"_s);
  programm.setProcessEnvironment(umgebung);
  programm.setProcessChannelMode(QProcess::ForwardedChannels);
  programm.start(pfad);
  return programm.waitForStarted(10000);
}

bool wartenBis(const std::function<bool()>& bedingung, QProcess& programm, int millisekunden) {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < millisekunden && programm.state() == QProcess::Running) {
    if (bedingung()) return true;
    QThread::msleep(100);
  }
  return false;
}

QString fensterMitTitel(const QString& titel, QProcess& programm, int millisekunden) {
  QString gefunden;
  wartenBis([&] {
    gefunden = xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + titel + u"$"_s});
    return !gefunden.isEmpty();
  }, programm, millisekunden);
  return gefunden.split(u'\n').first();
}

// The message WM_DELETE_WINDOW of the protocol WM_PROTOCOLS, sent to the window itself.
bool rahmenSchliessen(const QString& fenster) {
  xcb_connection_t* verbindung = xcb_connect(nullptr, nullptr);
  const auto atom = [verbindung](const char* name) {
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t gefunden = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(antwort);
    return gefunden;
  };
  bool gesendet = false;
  if (!xcb_connection_has_error(verbindung)) {
    xcb_client_message_event_t nachricht = {};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = fenster.toUInt();
    nachricht.type = atom("WM_PROTOCOLS");
    nachricht.data.data32[0] = atom("WM_DELETE_WINDOW");
    nachricht.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(verbindung, 0, nachricht.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&nachricht));
    // A server that sees the connection hang up drops the requests it has not yet carried out:
    // the message would be lost now and then, the more often the busier the machine. A request
    // with a reply comes back only once the server has carried out everything sent before it.
    xcb_get_input_focus_reply_t* danach =
        xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr);
    gesendet = danach != nullptr;
    std::free(danach);
  }
  xcb_disconnect(verbindung);
  return gesendet;
}

void druecken(const QString& fenster, const QString& tasten) {
  int status = -1;
  xdotool({u"windowfocus"_s, u"--sync"_s, fenster}, &status);
  EXPECT_EQ(status, 0);
  xdotool({u"key"_s, u"--clearmodifiers"_s, tasten});
}

// Without waiting for the pointer to arrive: a second click at the same place would wait for
// a move that never comes. The server takes the move before the click all the same.
void klicken(const QString& fenster, int x, int y, int anzahl) {
  xdotool({u"mousemove"_s, u"--window"_s, fenster, QString::number(x), QString::number(y), u"click"_s,
           u"--repeat"_s, QString::number(anzahl), u"--delay"_s, u"80"_s, u"1"_s});
}

QImage fensterbild(const QString& fenster, const QRect& bereich) {
  xcb_connection_t* verbindung = xcb_connect(nullptr, nullptr);
  QImage bild;
  if (!xcb_connection_has_error(verbindung)) {
    QRect rechteck = bereich;
    if (rechteck.isEmpty()) {
      xcb_get_geometry_reply_t* lage =
          xcb_get_geometry_reply(verbindung, xcb_get_geometry(verbindung, fenster.toUInt()), nullptr);
      if (lage) rechteck = QRect(0, 0, lage->width, lage->height);
      std::free(lage);
    }
    xcb_get_image_reply_t* punkte = xcb_get_image_reply(
        verbindung,
        xcb_get_image(verbindung, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster.toUInt(), rechteck.x(), rechteck.y(),
                      rechteck.width(), rechteck.height(), ~0u),
        nullptr);
    // 32 bits a pixel, as the virtual server keeps a depth of 24.
    if (punkte && punkte->depth == 24 &&
        xcb_get_image_data_length(punkte) >= rechteck.width() * rechteck.height() * 4) {
      bild = QImage(xcb_get_image_data(punkte), rechteck.width(), rechteck.height(), rechteck.width() * 4,
                    QImage::Format_RGB32)
                 .copy();
    }
    std::free(punkte);
  }
  xcb_disconnect(verbindung);
  return bild;
}

int dunklePunkte(const QString& fenster, const QRect& bereich) {
  const QImage bild = fensterbild(fenster, bereich);
  int dunkel = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QRgb punkt = bild.pixel(x, y);
      dunkel += qRed(punkt) < 80 && qGreen(punkt) < 80 && qBlue(punkt) < 80;
    }
  return dunkel;
}

QStringList seitendateien(const QString& wurzel) {
  QStringList gefunden;
  QDirIterator dateien(wurzel, {u"*-wal"_s, u"*-shm"_s}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (dateien.hasNext()) gefunden << dateien.next();
  return gefunden;
}

}  // namespace testing_support
