// Random choices, and the A/B-test groups that are drawn once per install.
#pragma once

#include <string>
#include <utility>
#include <vector>

/// True `chance` times in 10 to the power `digits`: happen(30, 2) is a chance of 30 %.
bool happen(int chance, int digits);

/// One of `values`, each as likely as its rate says; 0 when there is nothing to choose from.
int randomByRate(const std::vector<int>& rates, const std::vector<int>& values);

/// A list of numbers and its cumulative weight.
using WeightedItem = std::pair<std::vector<int>, int>;

/// The list of the first item whose cumulative weight reaches a draw from 1 to `total`; empty when none does.
std::vector<int> getRandomWeightItem(const std::vector<WeightedItem>& items, int total);

/// The group stored under `key`, drawn from `base` + 1 to `base` + `groupCount` when there is none; reports it.
int setAbTestGroup(const std::string& key, int groupCount, int reportIndex, int base);
/// The same, with the group drawn by `randomByRate`.
int setAbTestGroupRate(const std::string& key, const std::vector<int>& rates, const std::vector<int>& values,
                       int reportIndex);
/// Stores the value and reports it to the Java side.
void setAbTestValue(const std::string& key, int value, int reportIndex);
