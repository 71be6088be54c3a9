#pragma once

// FG_PP_FOR_EACH(macro, context, a, b, c) expands to macro(context, a) macro(context, b)
// macro(context, c), for up to 256 items.

#define FG_PP_PARENS ()
#define FG_PP_EXPAND(...) FG_PP_EXPAND3(FG_PP_EXPAND3(FG_PP_EXPAND3(FG_PP_EXPAND3(__VA_ARGS__))))
#define FG_PP_EXPAND3(...) FG_PP_EXPAND2(FG_PP_EXPAND2(FG_PP_EXPAND2(FG_PP_EXPAND2(__VA_ARGS__))))
#define FG_PP_EXPAND2(...) FG_PP_EXPAND1(FG_PP_EXPAND1(FG_PP_EXPAND1(FG_PP_EXPAND1(__VA_ARGS__))))
#define FG_PP_EXPAND1(...) __VA_ARGS__

#define FG_PP_FOR_EACH(macro, context, ...) \
  __VA_OPT__(FG_PP_EXPAND(FG_PP_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define FG_PP_FOR_EACH_STEP(macro, context, first, ...) \
  macro(context, first) __VA_OPT__(FG_PP_FOR_EACH_AGAIN FG_PP_PARENS(macro, context, __VA_ARGS__))
#define FG_PP_FOR_EACH_AGAIN() FG_PP_FOR_EACH_STEP
