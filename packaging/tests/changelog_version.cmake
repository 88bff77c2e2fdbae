# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the newest entry of the Debian changelog CHANGELOG carries VERSION.
file(STRINGS "${CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^quintaro \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: the first line names no version: ${first_line}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at version ${CMAKE_MATCH_1}, the project at ${VERSION}")
endif()
