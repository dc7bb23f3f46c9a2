#pragma once

// The four short guidance topics: who may self-certify, what, where and when.
enum class GuidanceTopic {
    Chi,
    Cosa,
    Dove,
    Quando,
};
