// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Names each instance of a parameterised test after its case's `name`, for the last argument of
// INSTANTIATE_TEST_SUITE_P.
struct CaseName {
  template <typename TestInfo>
  std::string operator()(const TestInfo& test) const {
    return std::string(test.param.name);
  }
};
