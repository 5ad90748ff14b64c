// Small values that outlive a run, kept in the data folder. They are written on `Save`, on losing focus and at quit.
#pragma once

#include <string>

#include "engine/time/Future.h"

namespace zv::Preferences {

// A missing key, or one of another type, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

void Save();  // Writes in the background, and only when something changed.
// Ready once the last write asked for is on disk, or has failed; ready at once when none was asked for.
Future<> Written();

}  // namespace zv::Preferences
