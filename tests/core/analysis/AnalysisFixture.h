#pragma once

#include "../sheets/SheetsFixture.h"

#include "core/analysis/AnalysisIndex.h"

// A workspace with its view commands and the analysis index that follows it: made before any
// statement is opened, as the window makes it.
class AnalysisWorkspace : protected SheetsWorkspace {
protected:
    void setUp() {
        SheetsWorkspace::setUp();
        m_index = std::make_unique<AnalysisIndex>(*m_ws);
    }
    void tearDown() {
        m_index.reset();
        SheetsWorkspace::tearDown();
    }

    std::unique_ptr<AnalysisIndex> m_index;
};
