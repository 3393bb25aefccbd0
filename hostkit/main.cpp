// Lays out a host installation for the programs to run on.
//   hostkit <kit> <build>             the whole installation, with the programs built so far
//   hostkit --programs <kit> <build>  only the programs, copied afresh
// The kit carries its own per-user settings store (<kit>/config), so the user's is never
// touched; scripts/run starts the programs with the same store.
#include "hostkit/installation.h"
#include "hostkit/lexicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

int usage() {
  std::cerr << "usage: hostkit [--programs] <kit folder> <build folder>" << std::endl;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool programsOnly = !args.isEmpty() && args.first() == u"--programs"_s;
  if (programsOnly) args.removeFirst();
  if (args.size() != 2) return usage();

  const hostkit::HostFolders folders = hostkit::hostFolders(args.at(0));
  const QString build = QDir(args.at(1)).absolutePath();
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.root + u"/config"_s));
  try {
    if (!programsOnly) hostkit::writeHostInstallation(folders.root);
    // A kit laid out by an older version gains what was added to the installation since.
    else hostkit::writeLexiconWhereMissing(folders);
    const QStringList copied = hostkit::copyPrograms(folders, build);
    std::cout << "hostkit: " << folders.root.toStdString() << ": "
              << (copied.isEmpty() ? u"no program built yet"_s : copied.join(u", "_s)).toStdString()
              << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "hostkit: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
