#pragma once
// The read-only viewers, modeless: each opening makes a new window with a snapshot of what it
// shows, closed by Ok or its close box; nothing is written back.
//   HANYM_KATILIYOR_DDLG  "Feed Substance Participation in Nutrient Solution"
//   YM_BM_MUHT_GOR_DLG    "Nutrient Content of Selected Feed Ingredient"
//   ADESC_SHOWWIN         "Animal Description"
//   RS_VERIGOR            "Nutrient Requirements Adjustment Data"
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class HANYM_KATILIYOR_DDLG : public gui::Dialog {
  Q_OBJECT

 public:
  // `input`: the nutrient's name and its solution cell.
  HANYM_KATILIYOR_DDLG(QWidget* owner, const std::pair<std::string, std::string>& input);
  ~HANYM_KATILIYOR_DDLG() override;
  void TAMAM();
  grid::Grid* grid() const { return grid_; }

 private:
  std::shared_ptr<BARRAYSERVER> server_;
  grid::Grid* grid_ = nullptr;
};

class YM_BM_MUHT_GOR_DLG : public gui::Dialog {
  Q_OBJECT

 public:
  YM_BM_MUHT_GOR_DLG(QWidget* owner, const std::string& feedKey);
  ~YM_BM_MUHT_GOR_DLG() override;
  void TAMAM();
  grid::Grid* grid() const { return grid_; }

 private:
  std::shared_ptr<BARRAYSERVER> server_;
  grid::Grid* grid_ = nullptr;
};

class ADESC_SHOWWIN : public gui::Dialog {
  Q_OBJECT

 public:
  explicit ADESC_SHOWWIN(QWidget* owner);
  void PB_TAMAM();
};

class RS_VERIGOR : public gui::Dialog {
  Q_OBJECT

 public:
  RS_VERIGOR(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& pairs);
  void PBTAMAM();
};

// The openers: make the viewer, show it and leave it to itself (it deletes itself on close).
HANYM_KATILIYOR_DDLG* showContribution(QWidget* owner, const std::string& nutrient, const std::string& solution);
YM_BM_MUHT_GOR_DLG* showFeedContent(QWidget* owner, const std::string& feedKey);
ADESC_SHOWWIN* showAnimalDescription(QWidget* owner);
RS_VERIGOR* showAdjustments(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace vexa::dialogs
