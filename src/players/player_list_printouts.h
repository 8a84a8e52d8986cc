#pragma once
// Print, Player Master List / Players by Name / Players by Rating /
// Pre-Registrations: the rows of each list, its pages in the report frame,
// and the commands that print them.

#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The rows of each list, before any page is begun. The lists by name and by
// rating and the pre-registrations are ordered through the sorter's first
// list, which they leave holding their keys.
std::vector<std::string> PlayerMasterListRows(const Model& m);
std::vector<std::string> PlayersByNameRows(Model& m);
std::vector<std::string> PlayersByRatingRows(Model& m);
// From the pre-registrations in memory (the command reads the file again first).
std::vector<std::string> PreRegistrationRows(Model& m);

// The pages: the header, the list's title and column lines on every page,
// and its rows broken as each list counts them. Page 1 of the master list
// holds 50 rows, later pages 51; the lists by name and by rating hold 51
// rows a page; the pre-registrations 44 (their counter starts at the 7
// header lines).
std::vector<PrintedPage> PlayerMasterListPages(const Model& m, Platform& p,
                                               const std::vector<std::string>& rows);
std::vector<PrintedPage> PlayersByNamePages(const Model& m, Platform& p,
                                            const std::vector<std::string>& rows);
std::vector<PrintedPage> PlayersByRatingPages(const Model& m, Platform& p,
                                              const std::vector<std::string>& rows);
std::vector<PrintedPage> PreRegistrationPages(const Model& m, Platform& p,
                                              const std::vector<std::string>& rows);

// The commands' reports: rows gathered, font and printer chosen (a cancel
// ends silently), pages printed. They test no gate themselves.
void PrintPlayerMasterList(Model& m, Platform& p);
void PrintPlayersByName(Model& m, Platform& p);
void PrintPlayersByRating(Model& m, Platform& p);
void PrintPreRegistrations(Model& m, Platform& p);

// pmnu_pre: a tournament open (1); then the pre-registration file is read
// again and at least one pre-registration must be there (beep, 711).
bool PassesPreRegistrationPrintGates(Model& m, Platform& p);

}  // namespace tavrock
