#pragma once

// The web page's entry points (web/page_calculation.cpp), as the page calls them.

#include <cstddef>

extern "C" {
char* page_input(std::size_t size);
const char* page_output();
std::size_t page_output_size();
int page_time_to_melt(unsigned material, char32_t separator);
int page_current_to_melt(unsigned material, char32_t separator);
int page_melting_curve(unsigned material, int count, char32_t separator);
int page_temperature(unsigned material, char32_t separator);
int page_design(unsigned material, char32_t separator);
int page_melting_rise(unsigned material, char32_t separator);
int page_check_number(double least, int above);
int page_profile(unsigned material, int points, char32_t separator);
int page_check_temperature(unsigned material);
}
