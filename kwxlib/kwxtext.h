// kwxtext.h - text helpers of every file reader and writer: keyword lines,
// quoted names between the guillemets (code page 850 bytes 0xAE and 0xAF),
// text blocks of any length, trimming, fixed widths and small conversions.
//
// Texts are code page 850 byte strings; bytes compare unsigned.  Functions
// that return a module buffer (Trim_Blanks, Pad_Text, the conversions) reuse
// it on their next call.
#pragma once

#include <cstdio>
#include <string>

// Opening and closing guillemet of quoted texts.
constexpr char KWX_QUOTE_OPEN = '\xAE';
constexpr char KWX_QUOTE_CLOSE = '\xAF';
// Longest text block that a reader accepts (100000 pieces of 100 bytes).
constexpr int KWX_TEXT_BLOCK_MAX = 10000000;

// --- keyword lines and lines ------------------------------------------------------
int Find_Section_Keyword(const char *keyword, FILE *file, int *number);
int Seek_Keyword_Line(FILE *file, const char *keyword, int rewind_first);
int Skip_Line(FILE *file);
int Read_Line(FILE *file, char *buffer, int size);
char *Read_Text_Line(char *buffer, int size, FILE *file);
int Skip_Blanks(FILE *file);

// --- quoted and delimited texts -----------------------------------------------------
int Write_Quoted_String(FILE *file, const char *text);     // 0 on success
int Read_Quoted_String(FILE *file, char *buffer);          // buffer >= 100 bytes
int Read_Quoted_Text(FILE *file, char *buffer);            // buffer >= 256 bytes
int Write_Delimited_String(FILE *file, const char *text, int open, int close);
int Read_Delimited_String(FILE *file, char *buffer, int size, int open, int close);

// --- text blocks and heap texts (malloc'd, freed with Free_Text) -------------------
int Write_Text_Block(FILE *file, const char *text);
char *Read_Text_Block(FILE *file);
char *Copy_Text_N(const char *text, int length);
int Get_Text_Size(const char *text);
char *Free_Text(char *text);

// --- trimming and fixed widths --------------------------------------------------------
int Trim_String(char *text, int flags);   // flag 1 leading, 2 trailing white space
int Copy_String_Fixed(const char *text, char *buffer, int size, int flags);  // 4: pad
// The text without its surrounding blanks, cut to fit the buffer (null is empty).
void Copy_Trimmed(const char *text, char *buffer, size_t size);
char *Trim_Blanks(const char *text);
// The text without the characters of `chars` at both ends, or at its end
// alone (null is empty).
std::string Trimmed(const char *text, const char *chars = " ");
std::string Trimmed(const std::string &text, const char *chars = " ");
std::string Trimmed_End(const char *text, const char *chars = " ");
// The characters of isspace in the C locale, for the `chars` above.
extern const char KWX_WHITE_SPACE[];
int Get_Trimmed_Length(const char *text);
char *Pad_Text(const char *text, int width);

// --- conversions ------------------------------------------------------------------
char *Convert_Ansi_To_CP850(const char *text);
char *Convert_CP850_To_Ansi(const char *text);
char *Convert_CP850_To_Html(const char *text);
int Mask_Blanks(char *text);
int Unmask_Blanks(char *text);
char *Replace_Apostrophes(const char *text);
int Check_File_Name(const char *name, int show_message);
