#include "messages/window_captions.h"

#include "messages/message_table.h"

namespace tavrock {

namespace {

using F = CaptionForm;

struct WindowRules {
  std::string_view window;
  std::span<const CaptionRule> rules;
};

constexpr CaptionRule kCstaff[] = {
    {"", F::Entry, 109},       {"Label1", F::Entry, 623},   {"Label2", F::Entry, 624},
    {"Label3", F::Entry, 624}, {"Label4", F::Entry, 625},   {"Label6", F::Entry, 622},
    {"Label7", F::Entry, 34},  {"Command1", F::Entry, 650}, {"Command2", F::Entry, 651},
};
constexpr CaptionRule kFreepair[] = {
    {"", F::Entry, 626},         {"Label2", F::Entry, 627},   {"Label3", F::Entry, 627},
    {"Command1", F::Entry, 653}, {"Command2", F::Entry, 652}, {"Command3", F::Entry, 654},
};
constexpr CaptionRule kFreepair2[] = {
    {"", F::Entry, 628},         {"Label1", F::Entry, 23},    {"Label2", F::Entry, 577},
    {"Label3", F::Entry, 156},   {"Label4", F::Entry, 658},   {"Label5", F::Entry, 659},
    {"Label9", F::Entry, 629},   {"Label10", F::Entry, 430},  {"Command1", F::Entry, 655},
    {"Command2", F::Entry, 657}, {"Command3", F::Entry, 656},
};
constexpr CaptionRule kFrmCreate[] = {
    {"", F::Entry, 164},
    {"Label1", F::Entry, 522},
    {"Command1", F::Entry, 660},
    {"Command2", F::Entry, 650},
    {"Command3", F::Entry, 661},
    {"Command4", F::Entry, 650},
    {"Check1", F::Entry, 269},
    {"Check2", F::Entry, 369, {}, 2},
    {"Check2", F::Fixed, 0, "Ajustement de ratings", 3},
    {"Check3", F::Entry, 56},
    {"Check4", F::Entry, 331},
    {"Check5", F::Entry, 335},
    {"Frame1", F::Entry, 662},
};
constexpr CaptionRule kFrmDouble[] = {{"", F::Entry, 56}};
constexpr CaptionRule kFrmInq[] = {
    {"", F::Entry, 632},
    {"Option1", F::AccessKey, 631},
    {"Option2", F::AccessKeyLessFirst, 204},  // 204 starts with a blank
    {"Option3", F::AccessKey, 499},
    {"Option4", F::AccessKeyLessLast, 206},  // 206 and 208 end with a colon
    {"Option5", F::AccessKey, 500},
    {"Option6", F::AccessKeyLessLast, 208},
    {"Command1", F::Entry, 664},
    {"Command2", F::Entry, 652},
};
constexpr CaptionRule kFrmM1[] = {{"", F::Entry, 633}};
constexpr CaptionRule kFrmM2[] = {{"", F::Entry, 634}};
constexpr CaptionRule kFrmMaster[] = {{"", F::Entry, 635}};
constexpr CaptionRule kFrmPlayoff[] = {
    {"", F::Entry, 586},         {"Command1", F::Entry, 664}, {"Command2", F::Entry, 665},
    {"Command3", F::Entry, 652}, {"Command4", F::Entry, 666},
};
constexpr CaptionRule kFrmResDisk[] = {
    {"", F::Entry, 636},
    {"Check1", F::AccessKey, 331},
    {"Command1", F::Entry, 667},
    {"Command2", F::Entry, 652},
};
constexpr CaptionRule kFrmResult[] = {
    {"", F::Entry, 637},         {"Check1", F::Entry, 670},
    {"Check2", F::Entry, 669},   {"Check3", F::Entry, 638},
    {"Option1", F::Entry, 672},  {"Option2", F::Entry, 671},
    {"Label3", F::Entry, 639},   {"Command1", F::Entry, 655},
    {"Command2", F::Entry, 668}, {"Label2", F::Fixed, 0, "U", 2},  // the German word for an unfinished match
};
constexpr CaptionRule kFrmRunde[] = {
    {"", F::Entry, 640},       {"Check1", F::Entry, 673},   {"Check2", F::Entry, 675},
    {"Check3", F::Entry, 674}, {"Command1", F::Entry, 676}, {"Command2", F::Entry, 652},
};
constexpr CaptionRule kFrmSetup[] = {
    {"", F::Entry, 641},         {"Label2", F::Entry, 642}, {"Label3", F::Entry, 642},
    {"Label4", F::Entry, 642},   {"Label5", F::Entry, 642}, {"Command1", F::Entry, 677},
    {"Command2", F::Entry, 668},
};
constexpr CaptionRule kFrmSpildisk[] = {
    {"", F::Entry, 643},
    {"Command1", F::Entry, 678},
    {"Command2", F::Entry, 652},
};
constexpr CaptionRule kFrmSpillere[] = {
    {"", F::Entry, 684},        {"Option1", F::Entry, 690},  {"Option2", F::Entry, 691},
    {"Option3", F::Entry, 692}, {"Option4", F::Entry, 688},  {"Option5", F::Entry, 687},
    {"Option6", F::Entry, 689}, {"Check1", F::Entry, 669},   {"Check2", F::Entry, 686},
    {"Label2", F::Entry, 696},  {"Label3", F::Entry, 695},   {"Label5", F::Entry, 698},
    {"Label6", F::Entry, 697},  {"Label8", F::Entry, 685},   {"Label9", F::Entry, 693},
    {"Label10", F::Entry, 694}, {"Command1", F::Entry, 655}, {"Command2", F::Entry, 668},
};
constexpr CaptionRule kFrmStilling[] = {
    {"", F::Entry, 644},
    {"Command1", F::Entry, 679},
    {"Command2", F::Entry, 680},
};
constexpr CaptionRule kFrmTBFile[] = {
    {"", F::Entry, 630},
    {"Command1", F::Entry, 663},
    {"Command2", F::Entry, 652},
};
constexpr CaptionRule kFrmTBreport[] = {{"", F::Entry, 493}};
constexpr CaptionRule kFrmTie[] = {
    {"", F::Entry, 62},         {"Command1", F::Entry, 651}, {"Command2", F::Entry, 650},
    {"Option1", F::Entry, 713}, {"Option2", F::Entry, 714},
};
constexpr CaptionRule kHelp[] = {{"", F::Entry, 645}};
constexpr CaptionRule kHovedmenu[] = {
    {"", F::Entry, 647},
    {"Frame1", F::Entry, 646, {}, 0, 10},
};
constexpr CaptionRule kPlayoff2[] = {
    {"", F::Entry, 648},       {"Label1", F::Entry, 411},   {"Label2", F::Entry, 463},
    {"Label3", F::Entry, 649}, {"Command1", F::Entry, 655}, {"Command2", F::Entry, 652},
};
constexpr CaptionRule kSearch[] = {
    {"", F::Entry, 681},
    {"Label1", F::Entry, 683},
    {"Label2", F::Entry, 682},
};
constexpr CaptionRule kStatus[] = {{"", F::Entry, 699}};
constexpr CaptionRule kSwitch[] = {
    {"", F::Entry, 700},
    {"Label2", F::Entry, 701},
    {"Command1", F::Entry, 702},
    {"Command2", F::Entry, 652},
};
constexpr CaptionRule kTie[] = {
    {"", F::Entry, 191},
    {"Command1", F::Entry, 655},
    {"Command2", F::Entry, 652},
};
constexpr CaptionRule kTsummary[] = {{"", F::Entry, 555}};
constexpr CaptionRule kVisSp[] = {{"", F::Entry, 42}};
constexpr CaptionRule kWr[] = {
    {"", F::Entry, 703},
    {"wr", F::Entry, 704},  // the frame shares the window's name
    {"Command1", F::Entry, 660},
    {"Command2", F::Entry, 650},
};

constexpr WindowRules kWindows[] = {
    {"cstaff", kCstaff},
    {"freepair", kFreepair},
    {"freepair2", kFreepair2},
    {"frmCreate", kFrmCreate},
    {"frmDouble", kFrmDouble},
    {"frmInq", kFrmInq},
    {"frmM1", kFrmM1},
    {"frmM2", kFrmM2},
    {"frmMaster", kFrmMaster},
    {"frmPlayoff", kFrmPlayoff},
    {"frmResDisk", kFrmResDisk},
    {"frmResult", kFrmResult},
    {"frmRunde", kFrmRunde},
    {"frmSetup", kFrmSetup},
    {"frmSpildisk", kFrmSpildisk},
    {"frmSpillere", kFrmSpillere},
    {"frmStilling", kFrmStilling},
    {"frmTBFile", kFrmTBFile},
    {"frmTBreport", kFrmTBreport},
    {"frmTie", kFrmTie},
    {"Help", kHelp},
    {"hovedmenu", kHovedmenu},
    {"playoff2", kPlayoff2},
    {"search", kSearch},
    {"Status", kStatus},
    {"switch", kSwitch},
    {"tie", kTie},
    {"tie2", kTie},
    {"tsummary", kTsummary},
    {"vis_sp", kVisSp},
    {"wr", kWr},
};

std::string CaptionText(const CaptionRule& rule, int language) {
  if (rule.form == CaptionForm::Fixed) return std::string(rule.fixed);
  std::string text = GetMessage(rule.entry, language);
  switch (rule.form) {
    case CaptionForm::AccessKeyLessFirst:
      if (!text.empty()) text.erase(0, 1);
      return "&" + text;
    case CaptionForm::AccessKeyLessLast:
      if (!text.empty()) text.pop_back();
      return "&" + text;
    case CaptionForm::AccessKey:
      return "&" + text;
    default:
      return text;
  }
}

}  // namespace

std::span<const CaptionRule> WindowCaptionRules(std::string_view window) {
  for (const WindowRules& entry : kWindows)
    if (entry.window == window) return entry.rules;
  return {};
}

std::vector<Caption> CatalogueCaptions(std::string_view window, int language) {
  std::vector<Caption> captions;
  if (language != 2 && language != 3) return captions;
  for (const CaptionRule& rule : WindowCaptionRules(window)) {
    if (rule.only_language != 0 && rule.only_language != language) continue;
    captions.push_back({std::string(rule.control), CaptionText(rule, language), rule.font_point_size});
  }
  return captions;
}

}  // namespace tavrock
