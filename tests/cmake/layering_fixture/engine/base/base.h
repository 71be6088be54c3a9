/*
 * Declares the value that the mid and top folders add to.
 */
#pragma once

int baseValue();
