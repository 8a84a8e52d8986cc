/*
 * Both writers get an error text from the file layer, empty meaning success, and show it to the
 * user; SaveTransaction does the same for a group of files.
 */
#include "core/files/write_file.h"

#include "core/messages.h"

namespace tavrock {

bool WriteFileOrSayWhy(const Model& m, Platform& p, const std::string& path, const std::string& content) {
  if (InFailedSave(path)) return false;
  const std::string error = ReplaceFile(path, content);
  if (error.empty()) return true;
  ShowSystemError(m, p, error);
  return false;
}

bool AppendFileOrSayWhy(const Model& m, Platform& p, const std::string& path, const std::string& content) {
  if (InFailedSave(path)) return false;
  const std::string error = AppendToFile(path, content);
  if (error.empty()) return true;
  ShowSystemError(m, p, error);
  return false;
}

// Model and platform are held by reference, so both must outlive the transaction.
SaveTransaction::SaveTransaction(const Model& m, Platform& p) : m_(m), p_(p), save_(m.DataDir) {}

bool SaveTransaction::Commit() {
  if (save_.StepFailed()) {
    // The writer that failed has already shown its error, so this result is dropped.
    save_.Commit();
    return false;
  }
  const std::string error = save_.Commit();
  if (error.empty()) return true;
  ShowSystemError(m_, p_, error);
  return false;
}

}  // namespace tavrock
