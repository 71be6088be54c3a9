/*
 * Declares topValue without pulling in the headers its definition needs.
 */
#pragma once

int topValue();
