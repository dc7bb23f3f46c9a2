#pragma once

// The four chapters of the self-certification regulation (D.P.R. 20 ottobre 1998, n. 403).
enum class RegulationChapter {
    CapoI = 1,
    CapoII,
    CapoIII,
    CapoIV,
};
