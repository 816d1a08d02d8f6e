/*
 * Builds a read-only dialog that lists, for one problem file, the lines that producerRationLines
 * returns. Each line becomes a row with three columns: its number (right-aligned), the operation
 * text and the ration text. The constructor lays out the list and the OK button from the tables
 * below and fills the list once. OK ends the dialog with 1. When no file is given, the path comes
 * from the active problem's file server.
 */
#include "operations/ui/producer_viewer_dialog.h"

#include <QBrush>
#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>

#include "common/ui/help_window.h"
#include "common/ui/control_additions.h"
#include "operations/producer_viewer_logic.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"

namespace vexa::operations {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"OPERATION_RATION_DETAIL", "Producer-Ration Details", 312, 174};

constexpr ControlSpec kControls[] = {
    {100, "operationRationDetailList", Kind::ListView, "", 8, 7, 296, 140},
    {101, "okButton", Kind::DefaultButton, "&Ok", 128, 151, 54, 15},
};

std::filesystem::path activeProblemFile() {
  const auto& server = problem::activeProblem().problemFileServer;
  // With no file server the result is an empty path, and that empty path is passed on as it is.
  return server ? server->path() : std::filesystem::path();
}

}  // namespace

OperationRationDetail::OperationRationDetail(QWidget* owner, const std::filesystem::path& problemFile)
    : Dialog(owner, kTemplate) {
  build(kControls);
  setControlFont("okButton", windowsFont("Microsoft Sans Serif", 8, true));
  installDialogHelp(*this, "Operations");
  bind("okButton", &OperationRationDetail::okClicked);

  auto* list = control<QTreeWidget>("operationRationDetailList");
  // Without the list control nothing is filled, but the dialog still opens with its OK button
  // bound.
  if (!list) return;
  list->setHeaderLabels({QStringLiteral("No"), QStringLiteral("Operation"), QStringLiteral("Ration")});
  list->header()->setSectionsClickable(false);
  list->setRootIsDecorated(false);
  // An explicit path wins; an empty one falls back to the active problem's file.
  const auto file = problemFile.empty() ? activeProblemFile() : problemFile;
  for (const ProducerRationLine& line : producerRationLines(file)) {
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, QString::fromStdString(line.lineNumber));
    item->setText(1, QString::fromStdString(line.operationDesc));
    item->setText(2, QString::fromStdString(line.rationDesc));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The picture is set as the viewport's Base brush with auto-fill on, so it shows behind the rows
  // and not behind the header.
  QPalette palette = list->viewport()->palette();
  palette.setBrush(QPalette::Base, QBrush(ViewerBackgroundPicture()));
  list->viewport()->setPalette(palette);
  list->viewport()->setAutoFillBackground(true);
  // This runs after every row exists, so the widths fit the texts actually shown.
  fitColumnsToContents(list);
}

}  // namespace vexa::operations
