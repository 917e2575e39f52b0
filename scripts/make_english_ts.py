#!/usr/bin/env python3
"""Former name of make_packs.py: builds every language pack (English, Italiano, Deutsch),
so a new text needs its version in each language's table."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_packs

if __name__ == '__main__':
    sys.exit(make_packs.main(sys.argv[:1]))
