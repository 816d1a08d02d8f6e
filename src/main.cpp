#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "app/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(vexa::kProgramId);
  QMainWindow window;
  window.setWindowTitle(QString("%1 %2").arg(vexa::kProgramName, vexa::kProgramVersion));
  auto* label = new QLabel("This program is under construction.", &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(800, 600);
  window.show();
  return app.exec();
}
