#pragma once

#include "core/checks/CheckBook.h"

class Workspace;

// Adds the statement on a sheet to the book; a sheet without one adds nothing.
void addSheet(CheckBook& book, const Workspace& workspace, int sheet);
// The statements on the workspace's tabs, in tab order.
CheckBook checkBookOf(const Workspace& workspace);
