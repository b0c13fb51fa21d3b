#pragma once
#include <string>

// One line of the batting scorecard.
struct Entry {
    int number = 0; // batting position from 1
    std::string name;
    int score = 0; // runs
    int nOfballs = 0; // balls faced
    int status = 0; // 0 not out or yet to bat, 1 out
};
